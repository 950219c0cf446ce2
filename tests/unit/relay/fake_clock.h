// A clock the relay tests move by hand.
#pragma once

#include "relay/relay_clock.h"

namespace vopa::test {

class FakeClock : public relay::Clock {
  public:
    explicit FakeClock(double start = 1'700'000'000.0) : now_(start) {}
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

  private:
    double now_;
};

}  // namespace vopa::test
