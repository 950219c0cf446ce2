// Resizing the frameless main window from its edges and corners: the pointer shows a resize cursor
// near an edge, and a press there hands the resize to the window system (which keeps snapping on
// Windows), or follows the pointer itself where the platform cannot.
#pragma once

#include <functional>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

namespace vopa {

class EdgeResize : public QObject {
  public:
    static constexpr int MARGIN = 6;

    // Watches the pointer over `window` and its children while `enabled` says so (not maximised).
    EdgeResize(QWidget* window, std::function<bool()> enabled);
    ~EdgeResize() override;

    // The edges within MARGIN pixels of `point` (window coordinates).
    static Qt::Edges edges_at(const QSize& size, const QPoint& point);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_cursor(Qt::Edges edges);
    void follow(const QPoint& global);

    QPointer<QWidget> window_;
    std::function<bool()> enabled_;
    bool cursor_set_ = false;
    Qt::Edges dragging_;
    QPoint start_;
    QRect start_geometry_;
};

}  // namespace vopa
