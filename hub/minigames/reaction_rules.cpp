/*
 * Drives the reaction test as a three-phase machine. press moves idle to waiting, moves waiting
 * back to idle as too early, and moves green to idle with a measured time. tick moves waiting to
 * green once the StepClock reports the wait as due. Every transition also sets the pad text, pad
 * colour and information line, so the window only has to read them. Times arrive as steady-clock
 * seconds and results are whole milliseconds.
 */
#include "hub/minigames/reaction_rules.h"

#include <cmath>

#include "hub/minigames/action_texts.h"

namespace vopa::minigames {

namespace {

// Reading two clock values and scaling to milliseconds loses a few bits; 0.25 s must stay 250 ms.
constexpr double MS_SLACK = 1e-6;

}  // namespace

ReactionTest::ReactionTest(RandomSource& random)
    : random_(random),
      pad_text_(translated(texts::REACTION_START)),
      line_{translated(texts::REACTION_PROMPT), Tone::muted} {}

void ReactionTest::press(double now) {
    switch (phase_) {
        case Phase::idle:
            // A fresh wait between 1400 and 3800 ms is drawn on every start.
            wait_ms_ = random_.uniform(SHORTEST_WAIT_MS, LONGEST_WAIT_MS);
            green_due_.start(now, wait_ms_);
            phase_ = Phase::waiting;
            pad_text_ = translated(texts::REACTION_WAIT);
            pad_colour_ = PadColour::waiting;
            line_ = {translated(texts::REACTION_DONT_CLICK), Tone::yellow};
            return;
        case Phase::waiting:
            phase_ = Phase::idle;
            reaction_ms_.reset();
            pad_text_ = translated(texts::REACTION_START);
            pad_colour_ = PadColour::rest;
            line_ = {translated(texts::REACTION_TOO_EARLY), Tone::red};
            return;
        case Phase::green: {
            const double elapsed_ms = (now - green_at_) * 1000.0;
            // Example: green at 10.0 and a press at 10.25 can give 249.9999… ms, and adding
            // MS_SLACK lifts it to 250 before the floor. A difference of zero or less counts as 0
            // ms.
            const int reaction = elapsed_ms <= 0 ? 0 : static_cast<int>(std::floor(elapsed_ms + MS_SLACK));
            reaction_ms_ = reaction;
            phase_ = Phase::idle;
            pad_text_ = texts::reaction_time(reaction);
            pad_colour_ = PadColour::green;
            // Up to 249 ms is very fast, 250 to 399 good, 400 to 699 slow, and 700 or more too
            // slow.
            const UiText& verdict = reaction < FAST_BELOW_MS   ? texts::REACTION_VERY_FAST
                                    : reaction < GOOD_BELOW_MS ? texts::REACTION_GOOD
                                    : reaction < FAIR_BELOW_MS ? texts::REACTION_SLOW
                                                               : texts::REACTION_TOO_SLOW;
            line_ = Feedback{translated(verdict), Tone::text};
            return;
        }
    }
}

bool ReactionTest::tick(double now) {
    if (phase_ != Phase::waiting || !green_due_.due(now)) return false;
    phase_ = Phase::green;
    // Measured from the moment the player can see green, not from when it was due.
    green_at_ = now;
    pad_text_ = translated(texts::REACTION_NOW);
    pad_colour_ = PadColour::green;
    line_ = {translated(texts::REACTION_CLICK), Tone::green};
    return true;
}

int ReactionTest::ms_until_green(double now) const {
    return green_due_.ms_until_due(now);
}

}  // namespace vopa::minigames
