#include "hub/minigames/step_clock.h"

#include <cmath>

namespace vopa::minigames {

namespace {

// Clock readings are sums of fractions; a step due "now" must not be missed by a rounding error.
constexpr double SLACK = 1e-9;

}  // namespace

void StepClock::start(double now, int delay_ms) {
    due_at_ = now + delay_ms / 1000.0;
}

bool StepClock::due(double now) const {
    return now + SLACK >= due_at_;
}

int StepClock::ms_until_due(double now) const {
    if (due(now)) return 0;
    return static_cast<int>(std::ceil((due_at_ - now) * 1000.0 - SLACK));
}

void StepClock::advance(double now, int delay_ms) {
    due_at_ += delay_ms / 1000.0;
    if (due(now)) due_at_ = now + delay_ms / 1000.0;
}

}  // namespace vopa::minigames
