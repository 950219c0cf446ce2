// The scroll container of every long page.
#include "hub/shell/scroll_frame.h"

#include <algorithm>

#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "hub/shell/style.h"
#include "hub/shell/ui_busy.h"

namespace vopa {

bool wheel_scroll(QAbstractScrollArea& area, QWheelEvent& event, UiBusy* busy) {
    event.accept();
    const int delta = event.angleDelta().y();
    if (delta == 0) return false;
    if (busy != nullptr) busy->hold(WheelCoalescer::IDLE_MS);
    QScrollBar* bar = area.verticalScrollBar();
    const int unit_pixels = std::max(1, area.viewport()->height() / 10);
    bar->setValue(bar->value() - delta / 120 * unit_pixels * 3);
    return true;
}

ScrollFrame::ScrollFrame(QWidget* parent, UiBusy* busy, std::string_view background)
    : QScrollArea(parent), inner_(new QWidget), busy_(busy) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The inner container always has the width of the visible area and the height of its content.
    setWidgetResizable(true);
    paint_background(this, background);
    paint_background(viewport(), background);
    paint_background(inner_, background);
    setWidget(inner_);
    flush_timer_.setSingleShot(true);
    flush_timer_.setInterval(WheelCoalescer::FLUSH_DELAY_MS);
    connect(&flush_timer_, &QTimer::timeout, this, [this] { flush(); });
}

double ScrollFrame::position() const {
    const int height = inner_->height();
    if (height <= 0) return 0.0;
    return std::clamp(static_cast<double>(verticalScrollBar()->value()) / height, 0.0, 1.0);
}

void ScrollFrame::restore(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    QPointer<ScrollFrame> self(this);
    QTimer::singleShot(0, this, [self, fraction] {
        if (!self) return;
        self->widget()->adjustSize();
        self->verticalScrollBar()->setValue(static_cast<int>(fraction * self->inner_->height()));
    });
}

void ScrollFrame::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    wheel_.add(delta);
    if (busy_ != nullptr) busy_->hold(WheelCoalescer::IDLE_MS);
    if (!flush_timer_.isActive()) flush_timer_.start();
}

void ScrollFrame::flush() {
    const int units = wheel_.take_flush();
    const int unit_pixels = std::max(1, viewport()->height() / 10);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + units * unit_pixels);
    if (wheel_.pending() != 0) flush_timer_.start();
}

}  // namespace vopa
