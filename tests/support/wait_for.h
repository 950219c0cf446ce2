// Waiting for a condition without a Qt event loop: polls until it holds or the time is up.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vopa::test {

inline bool wait_for(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace vopa::test
