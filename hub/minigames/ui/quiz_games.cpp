/*
 * Implements two quiz windows on top of MiniGameWindow: ColourMatch and MathBlitz hold the rules,
 * while this code handles display and input. The colour game has no clock: each yes/no click
 * scores the current word and then shows the next one. Mathe Blitz runs in rounds. new_round
 * builds a fresh MathBlitz and waits for the start, and the start callback stamps the start time,
 * shows the first task and begins a 100 ms ticker. submit and tick read the steady clock, and the
 * tick that ends the round opens the result screen, whose replay calls new_round.
 */
#include "hub/minigames/ui/quiz_games.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/board_game_colours.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/ui/board_window.h"
#include "hub/shell/widget_styles.h"

namespace vopa::minigames {

namespace {
// How often the countdown looks at the clock; the seconds come from the clock, not from the ticks.
constexpr int COUNTDOWN_TICK_MS = 100;
}  // namespace

ColorMatchGame::ColorMatchGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), texts::COLOUR_MATCH_TITLE), round_(random()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 28, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::COLOUR_MATCH_HEADING), 22));
    layout->addSpacing(8);
    layout->addWidget(info_line(translated(texts::COLOUR_MATCH_QUESTION), Tone::muted, 10));
    layout->addSpacing(42);
    word_ = new QLabel(this);
    word_->setObjectName("colour_word");
    word_->setFont(game_font(38, true));
    word_->setAlignment(Qt::AlignCenter);
    layout->addWidget(word_);
    layout->addSpacing(42);

    auto* row = new QHBoxLayout;
    row->setSpacing(20);  // 10 pixels on either side of each button
    const QFont font = game_font(11, true);
    const auto answer_button = [&](const UiText& text, std::string_view background, bool yes,
                                   const char* name) {
        auto* button = new QPushButton(qtext(translated(text)), this);
        button->setObjectName(name);
        button->setFont(font);
        // Both buttons use the same cell_size call, so yes and no are equally wide whatever the
        // length of their translated text.
        button->setFixedWidth(cell_size(font, 10, 1).width());
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            styles::flat_button(background, "white", palette()[Colour::ACCENT], "white", "10px 0px"));
        QObject::connect(button, &QPushButton::clicked, this, [this, yes] { answer(yes); });
        row->addWidget(button);
    };
    answer_button(texts::YES, palette()[Colour::GREEN], true, "answer_yes");
    // The yes button is filled with the palette's green and the no button with DEEP_RED.
    answer_button(texts::NO, DEEP_RED, false, "answer_no");
    layout->addLayout(row);
    layout->setAlignment(row, Qt::AlignHCenter);
    layout->addSpacing(24);
    result_ = info_line({}, Tone::muted, 10);
    result_->setObjectName("game_line");
    layout->addWidget(result_);
    layout->addStretch(1);
    // The colour game does not wait for a start, so the first word shows as soon as the window is
    // built.
    show_word();
}

void ColorMatchGame::answer(bool yes) {
    // Shows the verdict the rules return, then redraws from the word and colour the round now
    // holds.
    show_feedback(result_, round_.answer(yes));
    show_word();
}

void ColorMatchGame::show_word() {
    // The text and its ink colour come from separate calls on the round, so they can be set
    // independently.
    word_->setText(qtext(translated(round_.word().word)));
    word_->setStyleSheet(styles::text(round_.colour()));
}

MathBlitzGame::MathBlitzGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), texts::MATH_TITLE) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 25, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::MATH_HEADING), 22));
    layout->addSpacing(5);
    timer_line_ = info_line(texts::seconds_left(MathBlitz::SECONDS), Tone::yellow, 10, true);
    timer_line_->setObjectName("timer_line");
    layout->addWidget(timer_line_);
    layout->addSpacing(35);
    task_ = new QLabel(this);
    task_->setObjectName("task");
    task_->setFont(game_font(34, true));
    task_->setAlignment(Qt::AlignCenter);
    task_->setStyleSheet(styles::text(palette()[Colour::TEXT]));
    layout->addWidget(task_);
    layout->addSpacing(35);

    entry_ = new QLineEdit(this);
    entry_->setObjectName("answer_entry");
    entry_->setAlignment(Qt::AlignCenter);
    const QFont entry_font = game_font(20, false);
    entry_->setFont(entry_font);
    // About twelve '0' widths plus 24 px; for example, a 15 px digit gives 15 × 12 + 24 = 204 px.
    entry_->setFixedWidth(QFontMetrics(entry_font).horizontalAdvance(QLatin1Char('0')) * 12 + 24);
    entry_->setStyleSheet(styles::line_edit(palette()[Colour::TEXT], palette()[Colour::PANEL_2], "8px 6px"));
    layout->addWidget(entry_, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    score_ = info_line(texts::math_score(0), Tone::muted, 11);
    score_->setObjectName("game_line");
    layout->addWidget(score_);
    layout->addStretch(1);

    QObject::connect(entry_, &QLineEdit::returnPressed, this, [this] { submit(); });
    new_round();
}

void MathBlitzGame::new_round() {
    // emplace destroys the previous round and builds a new one from the random source and the
    // current steady time.
    round_.emplace(random(), now());
    task_->clear();
    timer_line_->setText(QString::fromStdString(texts::seconds_left(MathBlitz::SECONDS)));
    entry_->clear();
    entry_->setFocus();
    // Deleting the old ticker removes the child timer made by every(). A null ticker_ makes submit
    // and tick do nothing until the round starts.
    delete ticker_;
    ticker_ = nullptr;
    // The task shows with the clock running, so it cannot be worked out before the start.
    wait_for_start(score_, [this] {
        // Restarts the clock at the moment of the starting key, so time spent on the prompt does
        // not count. The starting key is not consumed, so a digit typed to start also lands in the
        // entry.
        round_->start_at(now());
        task_->setText(QString::fromStdString(round_->task().text()));
        show_feedback(score_, {texts::math_score(0), Tone::muted});
        ticker_ = every(COUNTDOWN_TICK_MS, [this] { tick(); });
    });
}

void MathBlitzGame::submit() {
    if (!ticker_) return;
    tick();  // the time may have run out since the last tick
    const std::optional<Feedback> verdict = round_->answer(entry_->text().toStdString());
    // When the rules return no verdict, nothing changes and the typed text stays in the entry.
    if (!verdict) return;
    show_feedback(score_, *verdict);
    task_->setText(QString::fromStdString(round_->task().text()));
    entry_->clear();
}

void MathBlitzGame::tick() {
    // The timer line is rewritten only when the round's tick reports a change. The running() check
    // makes every call after the end return early, so the end is handled only once.
    if (!ticker_ || !round_->running() || !round_->tick(now())) return;
    timer_line_->setText(QString::fromStdString(texts::seconds_left(round_->seconds_left())));
    if (round_->running()) return;
    // running() turned false on this tick, so the countdown stops, and the task area switches to
    // the time-up text.
    ticker_->stop();
    task_->setText(qtext(translated(texts::TIME_UP)));
    show_feedback(score_, {texts::final_score(round_->score()), Tone::green});
    // The round's score is compared with the MATH_BEST setting, and replay starts a new round in
    // this window.
    show_result(texts::final_score(round_->score()), round_->score(), MATH_BEST, [this] { new_round(); });
}

}  // namespace vopa::minigames
