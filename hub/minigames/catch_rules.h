// "Vopa Fangen": click a target that jumps around a 590 × 420 field, as often as possible in 30 seconds.
#pragma once

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

class CatchRound {
  public:
    static constexpr int SECONDS = 30;
    static constexpr int MOVE_MS = 720;
    static constexpr int TARGET_SIZE = 54;
    static constexpr int FIRST_X = 20;
    static constexpr int FIRST_Y = 20;
    // The range of the target's top-left corner.
    static constexpr int LOWEST_X = 5;
    static constexpr int HIGHEST_X = 530;
    static constexpr int LOWEST_Y = 5;
    static constexpr int HIGHEST_Y = 355;

    // Starts the round at `now` (steady seconds); the target jumps from its first place at once.
    CatchRound(RandomSource& random, double now);

    // Counts the round's time from `now` instead: the window starts the clock on the first input.
    void start_at(double now);

    // Brings the round up to `now`: the seconds left, the end after 30 seconds and the target's jump
    // when a move is due (one jump however many moves a late call missed).
    void tick(double now);
    // A left click at (x, y) on the field at `now`; `on_word` when it hit the word drawn on the target.
    // Answers whether it counted.
    bool click(double now, double x, double y, bool on_word = false);
    // Milliseconds until the next second or move is due.
    int ms_until_next(double now) const;

    bool on_target(double x, double y) const;
    int x() const { return x_; }
    int y() const { return y_; }
    int score() const { return score_; }
    int seconds_left() const { return seconds_left_; }
    bool running() const { return running_; }
    Feedback line() const;

  private:
    void jump();
    double elapsed(double now) const;

    RandomSource& random_;
    double started_;
    int x_ = FIRST_X;
    int y_ = FIRST_Y;
    long moves_ = 0;
    int score_ = 0;
    int seconds_left_ = SECONDS;
    bool running_ = true;
};

}  // namespace vopa::minigames
