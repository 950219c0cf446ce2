/*
 * Implements RandomSource with a 64-bit Mersenne twister seeded from std::random_device, building
 * a fresh distribution per call; it also reads the steady clock in seconds, whose values only
 * matter as differences.
 */
#include "hub/minigames/random_source.h"

#include <chrono>

namespace vopa::minigames {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

int SystemRandom::uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

double SystemRandom::uniform_real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
}

std::unique_ptr<RandomSource> make_system_random() {
    return std::make_unique<SystemRandom>();
}

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace vopa::minigames
