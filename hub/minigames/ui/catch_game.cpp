/*
 * Runs the catch game window: a heading, an information line and a drawing canvas, with a
 * `CatchRound` holding the target's position, the score and the timing. The constructor builds the
 * layout and calls `new_round`, which waits for a key or click, starts the round's clock and
 * schedules the first wake. Each `wake` ticks the round at `now()`, redraws and schedules the next
 * wake until the round stops, then shows the result against `CATCH_BEST` with a callback that
 * starts a new round. Left clicks go to the round with whether they landed on the word box.
 */
#include "hub/minigames/ui/catch_game.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/minigames/action_texts.h"
#include "hub/minigames/minigame_settings.h"
#include "hub/shell/style.h"

namespace vopa::minigames {

namespace {

constexpr int WORD_POINTS = 8;

}  // namespace

CatchVopaGame::CatchVopaGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : ActionGameWindow(hub, std::move(support), texts::CATCH_TITLE, {WIDTH, HEIGHT}) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 0);
    layout->setSpacing(0);
    layout->addWidget(heading(translated(texts::CATCH_HEADING), 21));
    layout->addSpacing(3);
    line_ = info_line({}, Tone::muted, 9);
    line_->setObjectName("catch_line");
    layout->addWidget(line_);
    layout->addSpacing(8);
    canvas_ = make_canvas({FIELD_WIDTH, FIELD_HEIGHT});
    canvas_->setObjectName("catch_canvas");
    canvas_->setCursor(Qt::CrossCursor);
    // The canvas only calls back; what it paints and how a press counts both come from the round.
    canvas_->draw = [this](QPainter& painter) { draw(painter); };
    canvas_->pressed = [this](Qt::MouseButton button, QPointF at) { click(button, at); };
    layout->addWidget(canvas_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // This must come last, because `new_round` updates `canvas_` and writes into `line_`.
    new_round();
}

void CatchVopaGame::new_round() {
    // `emplace` destroys any previous round and builds a fresh one in place, so a finished round
    // never carries over into the next.
    round_.emplace(random(), now());
    canvas_->update();
    wait_for_start(line_, [this] {
        round_->start_at(now());
        show_state();
        // The round says how long until its next event, so wakes follow the round's own timing
        // rather than a fixed rate.
        wake_in(round_->ms_until_next(now()));
    });
}

QPoint CatchVopaGame::target_centre() const {
    constexpr int HALF = CatchRound::TARGET_SIZE / 2;
    // The canvas's outline is one pixel wide.
    return {round_->x() + HALF + 1, round_->y() + HALF + 1};
}

void CatchVopaGame::wake() {
    const double time = now();
    round_->tick(time);
    show_state();
    if (round_->running()) {
        wake_in(round_->ms_until_next(time));
    } else {
        // The result's callback starts a new round, which waits for a start again.
        show_result(round_->line().text, round_->score(), CATCH_BEST, [this] { new_round(); });
    }
}

void CatchVopaGame::click(Qt::MouseButton button, QPointF at) {
    // Other buttons are dropped before the round sees them.
    if (button != Qt::LeftButton) return;
    // The round gets both the point and whether it fell inside the drawn word, and decides what
    // scores.
    round_->click(now(), at.x(), at.y(), word_box().contains(at));
    show_state();
    // The round is not running while it waits for its start too, so that case shows no result.
    // `stop_waking` cancels the pending wake, so `wake` cannot tick the ended round and show the
    // result a second time.
    if (!round_->running() && !waiting_for_start()) {
        stop_waking();
        show_result(round_->line().text, round_->score(), CATCH_BEST, [this] { new_round(); });
    }
}

void CatchVopaGame::show_state() {
    show_feedback(line_, round_->line());
    canvas_->update();
}

QRectF CatchVopaGame::word_box() const {
    const QFontMetricsF metrics(ui_font(WORD_POINTS, true));
    // The box is the word's bounding rectangle in the same bold `WORD_POINTS` font that `draw`
    // uses, centred on the target, so the hit area matches the painted text.
    QRectF box = metrics.boundingRect(qstr(texts::CATCH_TARGET_WORD));
    box.moveCenter(
        QPointF(round_->x() + CatchRound::TARGET_SIZE / 2.0, round_->y() + CatchRound::TARGET_SIZE / 2.0));
    return box;
}

void CatchVopaGame::draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(qcolor(palette()[Colour::GREEN]));
    // `x()` and `y()` are the top left of the target's square; the ellipse fills that square.
    painter.drawEllipse(QRectF(round_->x(), round_->y(), CatchRound::TARGET_SIZE, CatchRound::TARGET_SIZE));
    painter.setPen(Qt::white);
    painter.setFont(ui_font(WORD_POINTS, true));
    painter.drawText(word_box(), Qt::AlignCenter, qstr(texts::CATCH_TARGET_WORD));
}

}  // namespace vopa::minigames
