// Worker threads for the relay's connections: grows with the load so slow clients never starve others.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace vopa::relay {

class ConnectionTaskQueue : public httplib::TaskQueue {
  public:
    struct Options {
        std::size_t max_threads = 1024;  // beyond this, connections wait in line
        std::size_t idle_threads = 16;   // kept alive while nothing happens
        std::chrono::milliseconds idle_timeout{30'000};
        bool reuse_threads = true;  // false: a new thread for every connection
    };

    explicit ConnectionTaskQueue(Options options);
    ~ConnectionTaskQueue() override;
    ConnectionTaskQueue(const ConnectionTaskQueue&) = delete;
    ConnectionTaskQueue& operator=(const ConnectionTaskQueue&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs what is queued, then ends every thread.
    void shutdown() override;

  private:
    void work();
    void join_finished(std::unique_lock<std::mutex>& lock);

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::list<std::thread> threads_;
    std::vector<std::thread::id> finished_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace vopa::relay
