// The drawing area of the action games: a painted field on the canvas colour with a one-pixel BORDER
// outline around it. The game draws into field coordinates (0, 0 is the field's top-left corner,
// inside the outline) and receives presses in the same coordinates.
#pragma once

#include <functional>

#include <QPointF>
#include <QWidget>

class QPainter;

namespace vopa {
struct Palette;
}

namespace vopa::minigames {

class ActionCanvas : public QWidget {
  public:
    // `field` is the drawing area without the outline; `palette` is read on every paint.
    ActionCanvas(QWidget* parent, QSize field, std::function<const Palette&()> palette);

    // Draws the game's contents over the background.
    std::function<void(QPainter&)> draw;
    // A mouse button went down at a point of the field.
    std::function<void(Qt::MouseButton, QPointF)> pressed;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::function<const Palette&()> palette_;
};

}  // namespace vopa::minigames
