// What the board and puzzle game windows are built from: the column of heading, information line and
// cell grid they share, fixed-size flat cells sized in characters and lines of their font, and a cell
// that also answers the right mouse button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QFont>
#include <QPushButton>
#include <QSize>

#include "hub/minigames/ui/minigame_window.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace vopa::minigames {

QString qtext(std::string_view text);
// A game font: the interface font unless another family (the emoji font) is named.
QFont game_font(int points, bool bold, std::string_view family = {});
// The size of a cell `chars` characters wide and `lines` lines high in `font`.
QSize cell_size(const QFont& font, int chars, int lines);
// A flat cell: its colours, the pressed colours, and the same look when disabled (opened cells).
QString cell_style(std::string_view background, std::string_view text_colour,
                   std::string_view pressed_background, std::string_view pressed_text);

// A push button whose right click runs `on_right_click` (a flag in the minefield) instead of a click.
class CellButton : public QPushButton {
  public:
    explicit CellButton(QWidget* parent) : QPushButton(parent) {}
    std::function<void()> on_right_click;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class BoardGameWindow : public MiniGameWindow {
  protected:
    using MiniGameWindow::MiniGameWindow;

    // The top of the window, spacings in pixels.
    struct Top {
        UiText heading;
        int heading_points = 22;
        int above = 24;
        int below_heading = 5;
        std::string line;
        int line_points = 10;
        int below_line = 18;
    };
    // Lays out the heading and the information line (`line_`, object name "game_line") and answers the
    // column the rest of the window goes into.
    QVBoxLayout* lay_out_top(const Top& top);
    // A grid centred in `column` with `margin` pixels around each cell.
    static QGridLayout* add_grid(QVBoxLayout* column, int margin);
    // Cell `index` of a grid `columns` wide: a fixed-size flat button named `<prefix>_<index>`.
    template <class Button = QPushButton>
    Button* add_cell(QGridLayout* grid, int index, int columns, const char* prefix, const QFont& font,
                     QSize size, std::function<void()> on_click) {
        auto* button = new Button(this);
        set_up_cell(button, grid, index, columns, prefix, font, size, std::move(on_click));
        return button;
    }

    QLabel* line_ = nullptr;

  private:
    void set_up_cell(QPushButton* button, QGridLayout* grid, int index, int columns, const char* prefix,
                     const QFont& font, QSize size, std::function<void()> on_click);
};

}  // namespace vopa::minigames
