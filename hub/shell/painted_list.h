// The base of the lists that paint their own rows (the games page's list and grid, the apps page, the
// history): no visible scroll bar, the wheel scrolling as in every page, the hover mark following the
// pointer after a wheel step, and a position that survives a rebuild of the page.
#pragma once

#include <string_view>

#include <QAbstractScrollArea>

namespace vopa {

class UiBusy;

class PaintedList : public QAbstractScrollArea {
  public:
    // Fraction (0..1) of the content height above the visible area.
    double position() const;
    // Once the event loop gets here, scrolls so that `fraction` (clamped to 0..1) lies above the visible
    // area; a scroll that happened in between is newer and wins.
    void restore(double fraction);

  protected:
    PaintedList(QWidget* parent, std::string_view background, UiBusy* busy);

    virtual int content_height() const = 0;
    // One arrow-key step, in pixels.
    virtual int scroll_step() const = 0;
    // After a wheel step: what is under the pointer (viewport coordinates) changed.
    virtual void pointer_moved_by_scroll(const QPoint& /*at*/) {}

    // The scroll bar's range, page and step after the content or the viewport changed.
    void update_scrollbar();
    void wheelEvent(QWheelEvent* event) override;

    UiBusy* busy() const { return busy_; }

  private:
    UiBusy* busy_;
};

}  // namespace vopa
