// When the next step of a timer-driven game is due, computed from a steady clock in seconds. Timers
// only wake the window; whether a step is due comes from the clock, so late or early timer calls
// neither speed a game up nor slow it down.
#pragma once

namespace vopa::minigames {

class StepClock {
  public:
    // The first step is due `delay_ms` after `now`.
    void start(double now, int delay_ms);

    bool due(double now) const;
    // Milliseconds until the step is due, rounded up; 0 when it is due.
    int ms_until_due(double now) const;

    // After a step taken at `now`, the next one follows `delay_ms` after the one just due, so timer
    // lateness does not add up. After a stall longer than a whole step the game resumes from `now`
    // instead of taking the missed steps in a burst.
    void advance(double now, int delay_ms);

    double due_at() const { return due_at_; }

  private:
    double due_at_ = 0;
};

}  // namespace vopa::minigames
