// The frameless main window's own title bar: brand, user name, window buttons, throttled dragging.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace vopa {

class UiBusy;

class TitleBar : public QWidget {
  public:
    static constexpr int HEIGHT = 36;
    static constexpr int MOVE_INTERVAL_MS = 12;
    static constexpr int BUSY_AFTER_DRAG_MS = 120;

    struct Actions {
        std::function<void()> minimize;
        std::function<void()> toggle_maximize;
        std::function<void()> close;
        std::function<bool()> is_maximized;
    };

    TitleBar(QWidget* window, UiBusy* busy, Actions actions);

    QLabel* user_label() const { return user_label_; }
    // Shows the maximise button as "restore" while the window fills the screen.
    void show_maximized(bool maximized);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void press(const QPoint& global);
    void motion(const QPoint& global);
    void release();

    QWidget* window_;
    UiBusy* busy_;
    Actions actions_;
    QLabel* user_label_;
    QPushButton* maximize_;
    bool dragging_ = false;
    QPoint offset_;
    QPoint target_;
    QTimer move_job_;
};

// A title-bar window button ("—", "□" or "❐", "✕") in the chrome style.
QPushButton* make_window_button(QWidget* parent, const QString& text, bool is_close, int height);

}  // namespace vopa
