// A window-thread queue driven by hand, for tests of code that hands work to the window thread: posted
// tasks and timers wait until the test runs them, on its own thread, with a clock it advances.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "hub/foundation/window_queue.h"

namespace vopa::test {

class ManualWindowQueue final : public WindowQueue {
  public:
    void post(Task task) override {
        const std::lock_guard lock(mutex_);
        if (!closed_) posted_.push_back(std::move(task));
    }
    void after(int delay_ms, Task task) override {
        const std::lock_guard lock(mutex_);
        if (!closed_) timers_.push_back({now_ms_ + delay_ms, sequence_++, std::move(task)});
    }
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        posted_.clear();
        timers_.clear();
    }

    // Runs every posted task (including those posted while running); returns how many ran.
    std::size_t run_posted() {
        std::size_t ran = 0;
        while (Task task = take_posted()) {
            task();
            ++ran;
        }
        return ran;
    }
    // Moves the clock forward by `ms`, running the timers that fall due in time order.
    void advance(int ms) {
        const long long until = now_ms_ + ms;
        while (true) {
            Timer timer;
            {
                const std::lock_guard lock(mutex_);
                auto due =
                    std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
                        return a.at != b.at ? a.at < b.at : a.sequence < b.sequence;
                    });
                if (due == timers_.end() || due->at > until) break;
                timer = std::move(*due);
                timers_.erase(due);
                now_ms_ = timer.at;
            }
            timer.task();
        }
        now_ms_ = until;
    }
    std::size_t timer_count() const {
        const std::lock_guard lock(mutex_);
        return timers_.size();
    }
    std::size_t posted_count() const {
        const std::lock_guard lock(mutex_);
        return posted_.size();
    }

  private:
    struct Timer {
        long long at = 0;
        long long sequence = 0;
        Task task;
    };
    Task take_posted() {
        const std::lock_guard lock(mutex_);
        if (posted_.empty()) return {};
        Task task = std::move(posted_.front());
        posted_.pop_front();
        return task;
    }

    mutable std::mutex mutex_;
    bool closed_ = false;
    std::deque<Task> posted_;
    std::vector<Timer> timers_;
    long long now_ms_ = 0;
    long long sequence_ = 0;
};

}  // namespace vopa::test
