// Waiting for a condition in tests without an event loop: poll until it holds or a deadline passes.
// (Widget tests use qt_helpers.h, whose wait_until also runs the Qt event loop.)
#pragma once

#include <chrono>
#include <thread>

namespace vopa::test {

// Polls `done` every few milliseconds until it holds or `timeout` has passed; answers `done()`.
// The timeout is a limit for a hanging test, not an expected duration: choose it generously, a machine
// under load is slow. It has no default so that a call can never silently pick qt_helpers.h's overload.
template <typename Predicate, typename Rep, typename Period>
bool wait_until(Predicate done, std::chrono::duration<Rep, Period> timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace vopa::test
