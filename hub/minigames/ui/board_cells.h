// The cells the board and puzzle games are built from: fixed-size flat buttons sized in characters
// and lines of their font, and a button that also answers the right mouse button.
#pragma once

#include <functional>
#include <string_view>

#include <QFont>
#include <QPushButton>
#include <QSize>

namespace vopa::minigames {

// A game font: the interface font unless another family (the emoji font) is named.
QFont game_font(int points, bool bold, std::string_view family = {});
// The size of a cell `chars` characters wide and `lines` lines high in `font`.
QSize cell_size(const QFont& font, int chars, int lines);
// A flat cell: its colours, the pressed colours, and the same look when disabled (opened cells).
QString cell_style(std::string_view background, std::string_view text_colour, std::string_view pressed_background,
                   std::string_view pressed_text);

// A push button whose right click runs `on_right_click` (a flag in the minefield) instead of a click.
class CellButton : public QPushButton {
  public:
    explicit CellButton(QWidget* parent) : QPushButton(parent) {}
    std::function<void()> on_right_click;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vopa::minigames
