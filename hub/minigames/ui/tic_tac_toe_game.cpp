/*
 * Runs the tic-tac-toe window: nine buttons in a grid and a new-game button. round_ holds the
 * rules and board state and is seeded from the window's random source. A click is passed to
 * round_.play(), and the window is redrawn only when play accepts the move. new_game() resets the
 * round. redraw() rebuilds every cell's text and colour from the board, then shows the round's
 * feedback line.
 */
#include "hub/minigames/ui/tic_tac_toe_game.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

TicTacToeGame::TicTacToeGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : BoardGameWindow(hub, std::move(support), texts::TIC_TAC_TOE_TITLE), round_(random()) {
    QVBoxLayout* layout =
        lay_out_top({texts::TIC_TAC_TOE_HEADING, 22, 24, 8, translated(texts::YOU_ARE_X), 10, 20});
    QGridLayout* grid = add_grid(layout, 4);
    const QFont font = game_font(22, true);
    for (int cell = 0; cell < 9; ++cell) {
        // The cell index 0–8 given to press() is the same index redraw() uses into round_.board().
        cells_[static_cast<std::size_t>(cell)] =
            add_cell(grid, cell, 3, "cell", font, cell_size(font, 5, 2), [this, cell] { press(cell); });
    }
    layout->addSpacing(20);

    QPushButton* restart = primary_button(translated(texts::TIC_TAC_TOE_NEW), [this] { new_game(); });
    restart->setObjectName("new_game");
    restart->setStyleSheet(styles::flat_button(palette()[Colour::ACCENT], "white",
                                               palette()[Colour::ACCENT_HOVER], "white", "8px 18px"));
    layout->addWidget(restart, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // The first redraw shows the empty board and the round's opening line.
    redraw();
}

void TicTacToeGame::press(int cell) {
    // When play rejects a move, for example on a taken cell, the display stays unchanged.
    if (round_.play(cell)) redraw();
}

void TicTacToeGame::new_game() {
    // After the reset the full redraw clears any marks left from the previous game.
    round_.reset();
    redraw();
}

void TicTacToeGame::redraw() {
    const Palette& colours = palette();
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const Mark mark = round_.board()[cell];
        // X takes the accent colour, O takes yellow, and an empty cell keeps the normal text
        // colour with no text.
        const std::string& text_colour = mark == Mark::x   ? colours[Colour::ACCENT]
                                         : mark == Mark::o ? colours[Colour::YELLOW]
                                                           : colours[Colour::TEXT];
        cells_[cell]->setText(mark == Mark::x   ? QStringLiteral("X")
                              : mark == Mark::o ? QStringLiteral("O")
                                                : QString());
        // The background and the accent colour stay the same for all cells, so only the text
        // colour shows whose mark a cell holds.
        cells_[cell]->setStyleSheet(
            cell_style(colours[Colour::PANEL_2], text_colour, colours[Colour::ACCENT], "white"));
    }
    show_feedback(line_, round_.line());
}

}  // namespace vopa::minigames
