/*
 * Runs the window of the sequence memory game. The rules object simon_ holds all game state and
 * timing. The window gives it button clicks and clock readings from now(), then shows its feedback
 * line and its lit button. start() and press() report the player's actions to it. tick() runs on a
 * short timer only while a playback or the pause before the next level is timed, and stops that
 * timer once nothing is timed. lit_ remembers the lit button so the buttons are restyled only when
 * it changes.
 */
#include "hub/minigames/ui/simon_game.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_colours.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/ui/board_window.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {
// How often the window looks at the clock while something is timed; the timing itself comes from the
// clock, so a late tick only shifts the drawing, never the game.
constexpr int TICK_MS = 15;
}  // namespace

SimonGame::SimonGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : BoardGameWindow(hub, std::move(support), texts::SIMON_TITLE), simon_(random()) {
    QVBoxLayout* layout =
        lay_out_top({texts::SIMON_HEADING, 22, 24, 5, translated(texts::SIMON_PROMPT), 10, 24});
    QGridLayout* grid = add_grid(layout, 7);
    const QFont font = game_font(16, true);
    for (int button = 0; button < Simon::BUTTONS; ++button) {
        // The lambda captures the loop index, so every button reports its own number to press().
        QPushButton* widget = add_cell(grid, button, 2, "simon", font, cell_size(font, 10, 4),
                                       [this, button] { press(button); });
        // Labels count from one: button 0 shows "1".
        widget->setText(QString::number(button + 1));
        buttons_[static_cast<std::size_t>(button)] = widget;
    }
    layout->addSpacing(24);

    QPushButton* start_button = primary_button(translated(texts::SIMON_START), [this] { start(); });
    start_button->setObjectName("simon_start");
    start_button->setStyleSheet(styles::flat_button(palette()[Colour::ACCENT], "white",
                                                    palette()[Colour::ACCENT_HOVER], "white", "8px 20px"));
    layout->addWidget(start_button, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    // The timer is stopped as soon as it is created, because tick() starts it only when the rules
    // report something timed.
    ticker_ = every(TICK_MS, [this] { tick(); });
    ticker_->stop();
    // lit_ starts empty, so every button first shows its resting colour.
    paint_buttons();
}

void SimonGame::start() {
    // When next_level refuses to start, the window changes nothing. Otherwise the immediate tick
    // shows the first lit button without waiting one timer interval.
    if (!simon_.next_level(now())) return;
    show_feedback(line_, simon_.line());
    tick();
}

void SimonGame::press(int button) {
    const Simon::Press pressed = simon_.press(button, now());
    // An ignored or correct press changes neither the line nor the timing. Any other result
    // updates the line, and a finished sequence calls tick so the timer follows the timing the
    // rules set next.
    if (pressed == Simon::Press::ignored || pressed == Simon::Press::right) return;
    show_feedback(line_, simon_.line());
    if (pressed == Simon::Press::sequence_done) tick();
}

void SimonGame::tick() {
    // One clock reading feeds both advance and lit, so the line and the lit button agree on the
    // same moment.
    const double at = now();
    if (simon_.advance(at)) show_feedback(line_, simon_.line());
    light(simon_.lit(at));
    const bool timed = simon_.playback_end().has_value() || simon_.next_level_at().has_value();
    // The timer is started only when it is inactive, so a tick during a running playback does not
    // restart the interval.
    if (timed && !ticker_->isActive()) ticker_->start();
    if (!timed) ticker_->stop();
}

void SimonGame::light(std::optional<int> button) {
    // tick() calls this every 15 ms, and this early return avoids restyling all buttons when
    // nothing changed.
    if (button == lit_) return;
    lit_ = button;
    paint_buttons();
}

void SimonGame::paint_buttons() {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const bool on = lit_ && static_cast<std::size_t>(*lit_) == index;
        // SIMON_LIT and SIMON_RESTING are indexed by button, so button i takes entry i of each
        // table.
        const std::string_view colour = on ? SIMON_LIT[index] : SIMON_RESTING[index];
        buttons_[index]->setStyleSheet(cell_style(colour, "white", SIMON_LIT[index], "white"));
    }
}

}  // namespace vopa::minigames
