/*
 * Shows the 2048 board as a 4 × 4 grid of labels that mirror `Tiles2048`. Arrow keys become
 * slides, a slide that changes the board redraws it, and `redraw` sets each tile's number, colour
 * and the score line.
 */
#include "hub/minigames/ui/game_2048.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

Game2048::Game2048(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : BoardGameWindow(hub, std::move(support), texts::TILES_TITLE), tiles_(random()) {
    // Heading at 24 points with 18 px above and 2 px below; the score line at 9 points with 18 px
    // below.
    QVBoxLayout* layout = lay_out_top({texts::TILES_HEADING, 24, 18, 2, texts::tiles_score(0), 9, 18});
    QGridLayout* grid = add_grid(layout, 4);
    const QFont font = game_font(18, true);
    for (int cell = 0; cell < 16; ++cell) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("tile_%1").arg(cell));
        label->setFont(font);
        // Each tile is five characters wide and two lines high in the bold 18-point font.
        label->setFixedSize(cell_size(font, 5, 2));
        label->setAlignment(Qt::AlignCenter);
        // Cells run row by row: cell 6 lands in row 6 / 4 = 1, column 6 % 4 = 2. `redraw` reads
        // the board with the same mapping.
        grid->addWidget(label, cell / 4, cell % 4);
        cells_[static_cast<std::size_t>(cell)] = label;
    }
    layout->addSpacing(18);
    layout->addStretch(1);

    // Strong focus lets the window receive the arrow keys itself.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    redraw();
}

void Game2048::keyPressEvent(QKeyEvent* event) {
    const auto direction = [key = event->key()]() -> std::optional<Slide> {
        switch (key) {
            case Qt::Key_Left:
                return Slide::left;
            case Qt::Key_Right:
                return Slide::right;
            case Qt::Key_Up:
                return Slide::up;
            case Qt::Key_Down:
                return Slide::down;
            default:
                return std::nullopt;
        }
    }();
    if (!direction) {
        // Keys other than the arrows go to the base window's handling.
        MiniGameWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // A slide that moves nothing does not redraw.
    if (tiles_.move(*direction)) redraw();
}

void Game2048::redraw() {
    const Palette& colours = palette();
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const int value = tiles_.grid()[cell / 4][cell % 4];
        const std::string_view colour = tile_colour(value);
        // An empty cell (0) shows no text, and a value without its own colour falls back to
        // `PANEL_2`.
        cells_[cell]->setText(value == 0 ? QString() : QString::number(value));
        cells_[cell]->setStyleSheet(styles::text(
            colours[Colour::TEXT], colour.empty() ? std::string_view(colours[Colour::PANEL_2]) : colour));
    }
    show_feedback(line_, {texts::tiles_score(tiles_.score()), Tone::muted});
}

}  // namespace vopa::minigames
