#include "hub/shell/painted_list.h"

#include <algorithm>

#include <QCursor>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"

namespace vopa {

PaintedList::PaintedList(QWidget* parent, std::string_view background, UiBusy* busy)
    : QAbstractScrollArea(parent), busy_(busy) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    paint_background(this, background);
}

double PaintedList::position() const {
    const int height = content_height();
    if (height <= 0) return 0.0;
    return std::clamp(static_cast<double>(verticalScrollBar()->value()) / height, 0.0, 1.0);
}

void PaintedList::restore(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    QPointer<PaintedList> self(this);
    const int value_now = verticalScrollBar()->value();
    QTimer::singleShot(0, this, [self, fraction, value_now] {
        if (!self || self->verticalScrollBar()->value() != value_now) return;
        self->update_scrollbar();
        self->verticalScrollBar()->setValue(static_cast<int>(fraction * self->content_height()));
    });
}

void PaintedList::update_scrollbar() {
    verticalScrollBar()->setSingleStep(std::max(1, scroll_step()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, content_height() - viewport()->height()));
}

void PaintedList::wheelEvent(QWheelEvent* event) {
    if (!wheel_scroll(*this, *event, busy_)) return;
    pointer_moved_by_scroll(viewport()->mapFromGlobal(QCursor::pos()));
}

}  // namespace vopa
