// The relay's notion of "now" in Unix seconds with fraction; tests substitute a clock they control.
#pragma once

#include <chrono>

namespace vopa::relay {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock : public Clock {
  public:
    double now() const override {
        const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since_epoch).count();
    }
};

}  // namespace vopa::relay
