// A random source that answers from a script, so mini-games play the same way in every test run.
#pragma once

#include <algorithm>
#include <deque>
#include <utility>

#include "hub/minigames/random_source.h"

namespace vopa::test {

class ScriptedRandom final : public minigames::RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> script) : script_(std::move(script)) {}

    void push(double value) { script_.push_back(value); }

    // The next scripted value clamped into the range; `low` once the script is used up.
    int uniform(int low, int high) override {
        return std::clamp(static_cast<int>(next(low)), low, high);
    }
    double uniform_real(double low, double high) override {
        return std::clamp(next(low), low, high);
    }

  private:
    double next(double fallback) {
        if (script_.empty()) return fallback;
        const double value = script_.front();
        script_.pop_front();
        return value;
    }

    std::deque<double> script_;
};

}  // namespace vopa::test
