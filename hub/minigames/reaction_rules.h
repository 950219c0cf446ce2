// "Reaktionstest": press the pad, wait for green, press again as fast as possible.
#pragma once

#include <optional>
#include <string>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"
#include "hub/minigames/step_clock.h"

namespace vopa::minigames {

class ReactionTest {
  public:
    static constexpr int SHORTEST_WAIT_MS = 1400;
    static constexpr int LONGEST_WAIT_MS = 3800;
    // Reactions below this many milliseconds are "very fast".
    static constexpr int FAST_BELOW_MS = 250;
    // Above these a time is no longer praised: most people react within 400 ms, few need 700.
    static constexpr int GOOD_BELOW_MS = 400;
    static constexpr int FAIR_BELOW_MS = 700;

    enum class Phase { idle, waiting, green };
    // The pad's background: PANEL_2 at rest, dark red while waiting, GREEN from green on.
    enum class PadColour { rest, waiting, green };

    explicit ReactionTest(RandomSource& random);

    // A press on the pad at `now` (steady seconds): idle starts waiting for a random time, waiting is
    // too early and back to idle, green measures the reaction and is idle again.
    void press(double now);
    // Turns the pad green once the wait is over; answers whether it did.
    bool tick(double now);
    // Milliseconds until the pad turns green (0 when due); only meaningful while waiting.
    int ms_until_green(double now) const;

    Phase phase() const { return phase_; }
    // The last measured reaction in whole milliseconds (fraction cut off); none after a too-early press.
    std::optional<int> reaction_ms() const { return reaction_ms_; }
    int wait_ms() const { return wait_ms_; }

    const std::string& pad_text() const { return pad_text_; }
    PadColour pad_colour() const { return pad_colour_; }
    const Feedback& line() const { return line_; }

  private:
    RandomSource& random_;
    Phase phase_ = Phase::idle;
    int wait_ms_ = 0;
    StepClock green_due_;
    double green_at_ = 0;
    std::optional<int> reaction_ms_;
    std::string pad_text_;
    PadColour pad_colour_ = PadColour::rest;
    Feedback line_;
};

}  // namespace vopa::minigames
