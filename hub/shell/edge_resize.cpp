// Resizing the frameless main window from its edges and corners.
#include "hub/shell/edge_resize.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace vopa {

// The filter is parented to the window, so it lives as long as the window. Installing it on the
// whole application lets it see mouse events for every child widget that covers an edge.
EdgeResize::EdgeResize(QWidget* window, std::function<bool()> enabled)
    : QObject(window), window_(window), enabled_(std::move(enabled)) {
    qApp->installEventFilter(this);
}

// Pops the override cursor only if this object pushed one, keeping Qt's cursor stack balanced.
EdgeResize::~EdgeResize() {
    if (cursor_set_) QApplication::restoreOverrideCursor();
}

// With MARGIN 6 and a 1440-pixel width, x below 6 is the left edge and x from 1434 up is the right
// edge. Both axes are checked separately, so a corner yields two edges.
Qt::Edges EdgeResize::edges_at(const QSize& size, const QPoint& point) {
    Qt::Edges edges;
    if (point.x() < MARGIN) edges |= Qt::LeftEdge;
    if (point.x() >= size.width() - MARGIN) edges |= Qt::RightEdge;
    if (point.y() < MARGIN) edges |= Qt::TopEdge;
    if (point.y() >= size.height() - MARGIN) edges |= Qt::BottomEdge;
    return edges;
}

// Corner pairs get diagonal cursors. Any other mix falls to horizontal or vertical, which includes
// left and right together on a window narrower than 12 pixels.
void EdgeResize::show_cursor(Qt::Edges edges) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) {
        shape = Qt::SizeFDiagCursor;
    } else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) {
        shape = Qt::SizeBDiagCursor;
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        shape = Qt::SizeHorCursor;
    } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        shape = Qt::SizeVerCursor;
    }
    // The override is pushed once when the pointer reaches an edge, changed while it stays on one,
    // and popped when it leaves. The stack therefore never holds more than one entry from here.
    if (edges && !cursor_set_) {
        QApplication::setOverrideCursor(shape);
        cursor_set_ = true;
    } else if (edges && cursor_set_) {
        QApplication::changeOverrideCursor(shape);
    } else if (!edges && cursor_set_) {
        QApplication::restoreOverrideCursor();
        cursor_set_ = false;
    }
}

// Works from the geometry at the press plus the total pointer movement, not step by step, so the
// rectangle does not drift. Example: start left 100 and right 1539 (1440 wide) with a minimum
// width of 1000; dragging the left edge by +600 gives min(700, 1539 − 1000 + 1) = 540, which is
// exactly 1000 wide. The ±1 follows from QRect's right being left + width − 1.
void EdgeResize::follow(const QPoint& global) {
    const QPoint delta = global - start_;
    QRect geometry = start_geometry_;
    const QSize minimum = window_->minimumSize();
    if (dragging_ & Qt::LeftEdge)
        geometry.setLeft(std::min(geometry.left() + delta.x(), geometry.right() - minimum.width() + 1));
    if (dragging_ & Qt::RightEdge)
        geometry.setRight(std::max(geometry.right() + delta.x(), geometry.left() + minimum.width() - 1));
    if (dragging_ & Qt::TopEdge)
        geometry.setTop(std::min(geometry.top() + delta.y(), geometry.bottom() - minimum.height() + 1));
    if (dragging_ & Qt::BottomEdge)
        geometry.setBottom(std::max(geometry.bottom() + delta.y(), geometry.top() + minimum.height() - 1));
    window_->setGeometry(geometry);
}

bool EdgeResize::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    // Only mouse events for widgets inside this window are handled; everything else passes through
    // untouched.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (window_ == nullptr || widget == nullptr || widget->window() != window_) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    // During a fallback drag every mouse event is consumed, so the widgets below see nothing until
    // the release, which clears the edges.
    if (dragging_) {
        if (type == QEvent::MouseMove) follow(global);
        if (type == QEvent::MouseButtonRelease) dragging_ = {};
        return true;
    }
    // While disabled (maximised), any resize cursor is dropped and events pass on.
    if (!enabled_()) {
        show_cursor({});
        return false;
    }
    const Qt::Edges edges = edges_at(window_->size(), window_->mapFromGlobal(global));
    // The cursor changes only on moves with no button held, so a drag that started elsewhere keeps
    // its cursor.
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) show_cursor(edges);
    if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton || !edges) return false;
    QWindow* handle = window_->windowHandle();
    // `startSystemResize` answers false where the platform cannot resize. When it succeeds, the
    // press is consumed so the widget under the pointer does not also react.
    if (handle != nullptr && handle->startSystemResize(edges)) return true;
    // The platform cannot resize for us: follow the pointer until the button is released.
    dragging_ = edges;
    start_ = global;
    start_geometry_ = window_->geometry();
    return true;
}

}  // namespace vopa
