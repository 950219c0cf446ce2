/*
 * Plays Simon as a series of timed phases. next_level appends a button and starts playback,
 * advance ends playback to unlock input and starts a scheduled next level, and press checks input
 * against the current position. Playback keeps no per-step state: lit and playback_end derive it
 * from playback_start_ and the 0.5-second STEP. A wrong press clears the sequence and the level,
 * so the next Start begins again at level 1.
 */
#include "hub/minigames/simon_rules.h"

#include <cmath>
#include <string>

#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {

namespace {
constexpr double STEP = Simon::LIT + Simon::PAUSE;
}

Simon::Simon(RandomSource& random) : random_(random), line_{translated(texts::SIMON_PROMPT), Tone::muted} {}

bool Simon::next_level(double now) {
    if (!locked_ && !sequence_.empty()) return false;
    next_level_at_.reset();
    ++level_;
    sequence_.push_back(random_.uniform(0, BUTTONS - 1));
    position_ = 0;
    locked_ = true;
    playback_start_ = now;
    line_ = {texts::simon_watch(level_), Tone::yellow};
    return true;
}

std::optional<double> Simon::playback_end() const {
    if (!playback_start_) return std::nullopt;
    // Example: three buttons with playback starting at t = 10 end at 10 + 0.5 × 3 = 11.5.
    return *playback_start_ + STEP * static_cast<double>(sequence_.size());
}

std::optional<int> Simon::lit(double now) const {
    if (!playback_start_ || now < *playback_start_) return std::nullopt;
    const double since = now - *playback_start_;
    const auto step = static_cast<std::size_t>(std::floor(since / STEP));
    // Example: 0.6 s into playback is 0.1 s into step 1, below 0.32, so sequence_[1] is lit; at
    // 0.4 s, step 0 is already past LIT and nothing is lit.
    if (step >= sequence_.size() || since - static_cast<double>(step) * STEP >= LIT) return std::nullopt;
    return sequence_[step];
}

bool Simon::advance(double now) {
    if (const auto end = playback_end(); end && now >= *end) {
        playback_start_.reset();
        locked_ = false;
        line_ = {texts::simon_your_turn(level_), Tone::text};
        return true;
    }
    if (next_level_at_ && now >= *next_level_at_) return next_level(now);
    return false;
}

Simon::Press Simon::press(int button, double now) {
    if (locked_ || sequence_.empty()) return Press::ignored;
    if (button != sequence_[static_cast<std::size_t>(position_)]) {
        line_ = {texts::simon_wrong(level_), Tone::red};
        sequence_.clear();
        level_ = 0;
        locked_ = true;
        return Press::wrong;
    }
    ++position_;
    if (position_ < static_cast<int>(sequence_.size())) return Press::right;
    locked_ = true;
    line_ = {translated(texts::SIMON_RIGHT), Tone::green};
    next_level_at_ = now + NEXT_LEVEL_DELAY;
    return Press::sequence_done;
}

}  // namespace vopa::minigames
