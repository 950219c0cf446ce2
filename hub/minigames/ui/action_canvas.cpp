/*
 * Paints the action-game canvas: a background fill, an outline, then the game's draw callback
 * clipped and shifted into field coordinates. Mouse presses are passed on in the same coordinates.
 */
#include "hub/minigames/ui/action_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "hub/foundation/palette.h"
#include "hub/shell/style.h"

namespace vopa::minigames {

namespace {

constexpr int OUTLINE = 1;

}  // namespace

ActionCanvas::ActionCanvas(QWidget* parent, QSize field, std::function<const Palette&()> palette)
    : QWidget(parent), palette_(std::move(palette)) {
    // The outline adds one pixel on each side around the field.
    setFixedSize(field + QSize(2 * OUTLINE, 2 * OUTLINE));
    // The widget promises to paint every pixel, which the full fillRect below does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ActionCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), qcolor(CHROME_DARK));
    painter.setPen(qcolor(palette_()[Colour::BORDER]));
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one keeps the pen's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!draw) return;
    painter.save();
    painter.setClipRect(rect().adjusted(OUTLINE, OUTLINE, -OUTLINE, -OUTLINE));
    // After clipping to the inner area, the translation moves the origin to the field's top-left
    // corner.
    painter.translate(OUTLINE, OUTLINE);
    painter.setPen(Qt::NoPen);
    draw(painter);
    painter.restore();
}

void ActionCanvas::mousePressEvent(QMouseEvent* event) {
    // Presses are accepted even when no handler is set.
    if (pressed) pressed(event->button(), event->position() - QPointF(OUTLINE, OUTLINE));
    event->accept();
}

}  // namespace vopa::minigames
