/*
 * Runs the reaction test window: ReactionTest holds the phases and timing, and this code turns pad
 * clicks and wake-ups into calls on it, then repaints from its state. After a click, if the test
 * is waiting for green, wake_in schedules a wake-up for the milliseconds the test reports. In any
 * other phase, pending wake-ups are stopped. Every change ends in show_state, which copies the
 * test's line, pad colour and pad text to the widgets.
 */
#include "hub/minigames/ui/reaction_game.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/action_texts.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {

// The pad is sized in its own font: 22 widths of '0' across and 7 line heights down, so it scales
// with the font.
constexpr int PAD_POINTS = 20;
constexpr int PAD_COLUMNS = 22;
constexpr int PAD_LINES = 7;

}  // namespace

ReactionGame::ReactionGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : ActionGameWindow(hub, std::move(support), texts::REACTION_TITLE, {WIDTH, HEIGHT}), test_(random()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::REACTION_HEADING), 22));
    layout->addSpacing(8 + 8);
    line_ = info_line({}, Tone::muted, 11);
    line_->setObjectName("reaction_line");
    layout->addWidget(line_);
    layout->addSpacing(8 + 22);

    pad_ = new QPushButton(this);
    pad_->setObjectName("reaction_pad");
    pad_->setFont(ui_font(PAD_POINTS, true));
    pad_->setCursor(Qt::PointingHandCursor);
    const QFontMetrics metrics(pad_->font());
    pad_->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * PAD_COLUMNS,
                       metrics.lineSpacing() * PAD_LINES);
    QObject::connect(pad_, &QPushButton::clicked, this, [this] { press(); });
    layout->addWidget(pad_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    show_state();
}

void ReactionGame::press() {
    test_.press(now());
    // Reads the phase after the press, because the press itself can move the test into or out of
    // waiting.
    if (test_.phase() == ReactionTest::Phase::waiting)
        wake_in(test_.ms_until_green(now()));
    else
        stop_waking();
    show_state();
}

void ReactionGame::wake() {
    // A wake-up that arrives after the test has left waiting, for example after an early press,
    // does nothing.
    if (test_.phase() != ReactionTest::Phase::waiting) return;
    // A false tick means green is not due yet, so another wake-up is scheduled for the time that
    // remains; a wake-up that fires early just waits out the rest.
    if (test_.tick(now()))
        show_state();
    else
        wake_in(test_.ms_until_green(now()));
}

void ReactionGame::show_state() {
    show_feedback(line_, test_.line());
    // waiting maps to DANGER_BUTTON, green to the palette's GREEN, and rest or any unlisted value
    // to PANEL_2.
    const std::string_view background = [this]() -> std::string_view {
        switch (test_.pad_colour()) {
            case ReactionTest::PadColour::waiting:
                return DANGER_BUTTON;
            case ReactionTest::PadColour::green:
                return palette()[Colour::GREEN];
            case ReactionTest::PadColour::rest:
                break;
        }
        return palette()[Colour::PANEL_2];
    }();
    // The pad keeps its colour while it is held down.
    pad_->setStyleSheet(
        styles::flat_button(background, palette()[Colour::TEXT], background, palette()[Colour::TEXT], ""));
    pad_->setText(button_text(test_.pad_text()));
}

}  // namespace vopa::minigames
