// Where the mini-games take their chance from: the system's generator in the hub, a scripted one in
// tests, so every game can be played through deterministically.
#pragma once

#include <memory>
#include <random>

namespace vopa::minigames {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number from `low` to `high`, both included (`low` <= `high`).
    virtual int uniform(int low, int high) = 0;
    // A number in [`low`, `high`).
    virtual double uniform_real(double low, double high) = 0;
};

// A Mersenne twister seeded once from the system's entropy source.
class SystemRandom final : public RandomSource {
  public:
    SystemRandom();
    int uniform(int low, int high) override;
    double uniform_real(double low, double high) override;

  private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource> make_system_random();

// Seconds on a steady clock; game timing is computed from it, never from counting timer calls.
double steady_seconds();

}  // namespace vopa::minigames
