/*
 * Shows a minefield as a square grid of `CellButton`s over a `Minefield`. A left click opens a
 * cell and a right click toggles its flag, and each change redraws the board. `redraw` draws every
 * cell as a mine, an open count or a closed cell, and turns clicks off once the game has ended.
 */
#include "hub/minigames/ui/minesweeper_game.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_colours.h"
#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {

MinesweeperGame::MinesweeperGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : BoardGameWindow(hub, std::move(support), texts::MINES_TITLE), field_(random()) {
    QVBoxLayout* layout =
        lay_out_top({texts::MINES_HEADING, 21, 18, 4, translated(texts::MINES_PROMPT), 9, 16});
    // 2 px around each cell keeps the field tight.
    QGridLayout* grid = add_grid(layout, 2);
    const QFont font = game_font(11, true);
    for (int cell = 0; cell < Minefield::CELLS; ++cell) {
        // `SIZE` columns, each cell three characters wide and one line high.
        auto* button = add_cell<CellButton>(grid, cell, Minefield::SIZE, "cell", font, cell_size(font, 3, 1),
                                            [this, cell] { open(cell); });
        button->on_right_click = [this, cell] { flag(cell); };
        cells_[static_cast<std::size_t>(cell)] = button;
    }
    layout->addSpacing(16);
    layout->addStretch(1);
    redraw();
}

void MinesweeperGame::open(int cell) {
    const Minefield::State before = field_.state();
    // The board is redrawn if cells opened, or if the state changed even though none did.
    if (!field_.open(cell).empty() || field_.state() != before) redraw();
}

void MinesweeperGame::flag(int cell) {
    // The board is redrawn only when the flag actually changed.
    if (field_.toggle_flag(cell)) redraw();
}

void MinesweeperGame::redraw() {
    const Palette& colours = palette();
    const bool lost = field_.state() == Minefield::State::lost;
    for (int cell = 0; cell < Minefield::CELLS; ++cell) {
        CellButton* button = cells_[static_cast<std::size_t>(cell)];
        // On a loss every mine is shown in red, whether it was flagged or not.
        if (lost && field_.mine(cell)) {
            button->setText(qtext(texts::MINE));
            button->setStyleSheet(
                cell_style(DEEP_RED, colours[Colour::TEXT], DEEP_RED, colours[Colour::TEXT]));
        } else if (field_.is_open(cell)) {
            const int mines = field_.neighbour_mines(cell);
            // A cell with no neighbouring mines stays blank.
            button->setText(mines == 0 ? QString() : QString::number(mines));
            button->setStyleSheet(
                cell_style(OPENED_CELL, colours[Colour::TEXT], OPENED_CELL, colours[Colour::TEXT]));
        } else {
            const bool flagged = field_.flagged(cell);
            // A flag shows in yellow on a closed cell.
            button->setText(flagged ? qtext(texts::FLAG) : QString());
            button->setStyleSheet(cell_style(colours[Colour::PANEL_2],
                                             flagged ? colours[Colour::YELLOW] : colours[Colour::TEXT],
                                             colours[Colour::ACCENT], "white"));
        }
        // An ended game takes no more clicks; disabled cells keep their look, so a won board stays as it is.
        button->setEnabled(field_.state() == Minefield::State::playing && !field_.is_open(cell));
    }
    show_feedback(line_, field_.line());
}

}  // namespace vopa::minigames
