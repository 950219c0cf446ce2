/*
 * Advances a CatchRound only from the steady-clock seconds its callers pass in. tick turns elapsed
 * time into seconds left and target jumps. click ticks first, so a click that arrives after the 30
 * seconds no longer counts. ms_until_next tells the window when the next tick is worth making.
 * Each jump draws the target's top-left corner from the shared RandomSource.
 */
#include "hub/minigames/catch_rules.h"

#include <algorithm>
#include <cmath>

#include "hub/minigames/action_texts.h"

namespace vopa::minigames {

namespace {

// Added to every elapsed time so that a time landing on a whole second or move boundary floors to
// that boundary and not one short under floating-point rounding.
constexpr double SLACK = 1e-9;

}  // namespace

CatchRound::CatchRound(RandomSource& random, double now) : random_(random), started_(now) {
    jump();
}

void CatchRound::start_at(double now) {
    started_ = now;
    moves_ = 0;
}

double CatchRound::elapsed(double now) const {
    return std::max(0.0, now - started_) + SLACK;
}

void CatchRound::tick(double now) {
    if (!running_) return;
    const double seconds = elapsed(now);
    // For example, at 29.5 s the floor is 29 and one second is left; at 30.0 s none is left and
    // the round ends.
    seconds_left_ = std::max(0, SECONDS - static_cast<int>(std::floor(seconds)));
    if (seconds_left_ == 0) {
        // The target stays where it was when time ran out.
        running_ = false;
        return;
    }
    // Counts moves from the round's start, not from the last tick. At 1.5 s, 1500 / 720 floors to
    // 2, so a tick then makes the target jump once even if it was behind by two moves.
    const auto moves_due = static_cast<long>(std::floor(seconds * 1000.0 / MOVE_MS));
    if (moves_due > moves_) {
        moves_ = moves_due;
        jump();
    }
}

bool CatchRound::click(double now, double x, double y, bool on_word) {
    tick(now);
    if (!running_ || !(on_word || on_target(x, y))) return false;
    ++score_;
    return true;
}

int CatchRound::ms_until_next(double now) const {
    if (!running_) return 0;
    const double ms = elapsed(now) * 1000.0;
    const double next_second = (std::floor(ms / 1000.0) + 1) * 1000.0;
    const double next_move = static_cast<double>(moves_ + 1) * MOVE_MS;
    // For example, at 1.5 s the next second is at 2000 ms and the next move at 2160 ms (with
    // moves_ 2), so the answer is 500. The floor of 1 keeps the window from scheduling a
    // zero-length timer.
    return std::max(1, static_cast<int>(std::ceil(std::min(next_second, next_move) - ms)));
}

bool CatchRound::on_target(double x, double y) const {
    const double radius = TARGET_SIZE / 2.0;
    const double dx = x - (x_ + radius);
    const double dy = y - (y_ + radius);
    return dx * dx + dy * dy <= radius * radius;
}

Feedback CatchRound::line() const {
    if (!running_) return {texts::catch_time_up(score_), Tone::green};
    return {texts::catch_running(seconds_left_, score_), Tone::muted};
}

void CatchRound::jump() {
    const int x = random_.uniform(LOWEST_X, HIGHEST_X);
    x_ = x;
    y_ = random_.uniform(LOWEST_Y, HIGHEST_Y);
}

}  // namespace vopa::minigames
