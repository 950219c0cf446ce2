// Draws the Vopa mark. The artwork is laid out on a 256-pixel grid and scaled to the asked size.
#include "tools/app_icon/vopa_mark.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace vopa::icon {

namespace {

constexpr double GRID = 256.0;

// Background tile: a rounded square with a small margin so the corners read as rounded in a taskbar.
constexpr double TILE_MARGIN = 8.0;
constexpr double TILE_RADIUS = 56.0;

// The V: two thick strokes with round ends meeting at the bottom point. The left one is lighter, so
// the right one seems folded over it.
constexpr double STROKE_WIDTH = 46.0;
const QPointF LEFT_TOP(80.0, 72.0);
const QPointF RIGHT_TOP(176.0, 72.0);
const QPointF POINT(128.0, 184.0);

}  // namespace

QImage draw_vopa_mark(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / GRID, size / GRID);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(TILE_MARGIN, TILE_MARGIN, GRID - 2 * TILE_MARGIN, GRID - 2 * TILE_MARGIN),
                        TILE_RADIUS, TILE_RADIUS);
    painter.fillPath(tile, MARK_COLOURS[1]);

    painter.setPen(QPen(MARK_COLOURS[3], STROKE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(LEFT_TOP, POINT);
    painter.setPen(QPen(MARK_COLOURS[2], STROKE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(RIGHT_TOP, POINT);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace vopa::icon
