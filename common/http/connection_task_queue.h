// Worker threads for a server's connections: grows with the load so slow clients never starve others, up
// to a limit, with a bounded line of connections waiting beyond it.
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

namespace vopa::http {

class ConnectionTaskQueue {
  public:
    static constexpr std::size_t MAX_THREADS = 1024;
    static constexpr std::size_t MAX_WAITING = 256;

    struct Options {
        std::size_t max_threads = MAX_THREADS;  // beyond this, connections wait in line
        std::size_t max_waiting = MAX_WAITING;  // beyond this, a connection is turned away at once
        std::size_t idle_threads = 16;          // kept alive while nothing happens
        std::chrono::milliseconds idle_timeout{30'000};
        bool reuse_threads = true;  // false: a new thread for every connection
    };

    explicit ConnectionTaskQueue(Options options);
    ~ConnectionTaskQueue();
    ConnectionTaskQueue(const ConnectionTaskQueue&) = delete;
    ConnectionTaskQueue& operator=(const ConnectionTaskQueue&) = delete;

    // Runs `task` on a worker. When every worker is busy and the line is full, runs it at once on the
    // calling thread (the one accepting connections) with overflowing() true: it must then only answer
    // without waiting and return.
    void enqueue(std::function<void()> task);
    // Whether the calling thread runs a task the queue had no room for.
    static bool overflowing();
    // Runs what is queued, then ends every thread.
    void shutdown();

  private:
    void work();
    void overflow(const std::function<void()>& task);
    void join_finished(std::unique_lock<std::mutex>& lock);

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::list<std::thread> threads_;
    std::vector<std::thread::id> finished_;
    std::size_t idle_ = 0;
    std::size_t unfinished_ = 0;  // tasks queued or running
    bool stopping_ = false;
};

}  // namespace vopa::http
