// "Simon": repeat an ever longer sequence of four buttons.
#pragma once

#include <optional>
#include <vector>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

class Simon {
  public:
    static constexpr int BUTTONS = 4;
    // Playback: each button of the sequence is lit, then dark for a pause (seconds).
    static constexpr double LIT = 0.32;
    static constexpr double PAUSE = 0.18;
    // After a correctly entered sequence, the next level starts this much later.
    static constexpr double NEXT_LEVEL_DELAY = 0.65;

    // Locked with an empty sequence until the first "Start".
    explicit Simon(RandomSource& random);

    // "Start", and the automatic step after a correct sequence: ignored while the player is entering
    // a sequence; otherwise one more random button, the level goes up and playback starts at `now`.
    bool next_level(double now);

    enum class Press { ignored, right, sequence_done, wrong };
    // The player's press of button 0 to 3 at `now`; ignored while locked.
    Press press(int button, double now);

    // Brings the timed steps up to `now`: ends a finished playback (unlocking) and starts a due next
    // level. True when the state changed.
    bool advance(double now);
    // The button lit at `now` during playback, none between two buttons and outside playback.
    std::optional<int> lit(double now) const;

    const std::vector<int>& sequence() const { return sequence_; }
    int level() const { return level_; }
    int position() const { return position_; }
    bool locked() const { return locked_; }
    // When the pending next level starts, none when nothing is pending.
    std::optional<double> next_level_at() const { return next_level_at_; }
    // When the running playback ends, none outside playback.
    std::optional<double> playback_end() const;
    Feedback line() const { return line_; }

  private:
    RandomSource& random_;
    std::vector<int> sequence_;
    int position_ = 0;
    int level_ = 0;
    bool locked_ = true;
    std::optional<double> playback_start_;
    std::optional<double> next_level_at_;
    Feedback line_;
};

}  // namespace vopa::minigames
