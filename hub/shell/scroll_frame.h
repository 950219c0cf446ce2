// The scroll container of every long page: no visible scrollbar, coalesced wheel scrolling, and a
// position that survives a rebuild of the page.
#pragma once

#include <string_view>

#include <QScrollArea>
#include <QTimer>

#include "hub/shell/shell_rules.h"

namespace vopa {

class UiBusy;

// Wheel scrolling of a painted list: three tenths of the visible height per notch, the window busy
// while the wheel turns (see WheelCoalescer::IDLE_MS). False for a wheel event without a vertical turn.
bool wheel_scroll(QAbstractScrollArea& area, QWheelEvent& event, UiBusy* busy);

class ScrollFrame : public QScrollArea {
  public:
    ScrollFrame(QWidget* parent, UiBusy* busy, std::string_view background);

    // The container the page fills.
    QWidget* inner() const { return inner_; }
    // Fraction (0..1) of the content height above the visible area.
    double position() const;
    // Once the event loop is idle, scrolls so that `fraction` (clamped to 0..1) lies above the visible area.
    void restore(double fraction);

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void flush();

    QWidget* inner_;
    UiBusy* busy_;
    WheelCoalescer wheel_;
    QTimer flush_timer_;
};

}  // namespace vopa
