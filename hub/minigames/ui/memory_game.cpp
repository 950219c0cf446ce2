/*
 * Runs the Memory window: a grid of card buttons four wide over a `Memory` game. A card click
 * turns the card, then either reports a pair at once or schedules the turn-back of a miss for the
 * time the rules give. `redraw` shows each card's symbol or its back.
 */
#include "hub/minigames/ui/memory_game.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {

MemoryGame::MemoryGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : BoardGameWindow(hub, std::move(support), texts::MEMORY_TITLE), memory_(random()) {
    QVBoxLayout* layout =
        lay_out_top({texts::MEMORY_HEADING, 22, 20, 5, translated(texts::MEMORY_PROMPT), 10, 18});
    QGridLayout* grid = add_grid(layout, 4);
    // The emoji font, so the card symbols render.
    const QFont font = game_font(18, true, FONT_EMOJI);
    for (int card = 0; card < Memory::CARDS; ++card) {
        // Each button turns its own index.
        cards_[static_cast<std::size_t>(card)] =
            add_cell(grid, card, 4, "card", font, cell_size(font, 5, 2), [this, card] { turn(card); });
    }
    layout->addSpacing(18);
    layout->addStretch(1);
    redraw();
}

void MemoryGame::turn(int card) {
    const Memory::Turn turned = memory_.turn(card, now());
    // A turn the rules ignore changes nothing, so nothing is redrawn.
    if (turned == Memory::Turn::ignored) return;
    redraw();
    // The line reports the moves once a move is resolved: at once for a pair, at the turn-back for a miss.
    if (turned == Memory::Turn::pair) show_feedback(line_, memory_.line());
    if (turned == Memory::Turn::miss) schedule_turn_back();
}

void MemoryGame::schedule_turn_back() {
    const auto due = memory_.turn_back_at();
    if (!due) return;
    // The wait is rounded up so the timer does not fire before the due time, and it is at least 1
    // ms. Due in 0.2504 s: ceil(250.4) = 251 ms. A time already past gives 1 ms.
    const int wait_ms = std::max(1, static_cast<int>(std::ceil((*due - now()) * 1000.0)));
    after(wait_ms, [this] {
        // `settle` returns false when the clock has not reached the due time yet; then the wait is
        // scheduled again.
        if (memory_.settle(now())) {
            redraw();
            show_feedback(line_, memory_.line());
        } else {
            schedule_turn_back();
        }
    });
}

void MemoryGame::redraw() {
    const Palette& colours = palette();
    const QString face_down =
        cell_style(colours[Colour::PANEL_2], colours[Colour::TEXT], colours[Colour::ACCENT], "white");
    const QString face_up = cell_style(colours[Colour::ACCENT], "white", colours[Colour::ACCENT], "white");
    for (int card = 0; card < Memory::CARDS; ++card) {
        QPushButton* button = cards_[static_cast<std::size_t>(card)];
        const bool up = memory_.face_up(card);
        // A face-down card shows `CARD_BACK` instead of its symbol.
        const std::string_view text = up ? memory_.symbol(card) : texts::CARD_BACK;
        button->setText(qtext(text));
        button->setStyleSheet(up ? face_up : face_down);
    }
}

}  // namespace vopa::minigames
