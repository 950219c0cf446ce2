// Worker threads for a server's connections.
#include "common/http/connection_task_queue.h"

#include <algorithm>
#include <system_error>

#include "common/log.h"

namespace vopa::http {

ConnectionTaskQueue::ConnectionTaskQueue(Options options) : options_(options) {}

ConnectionTaskQueue::~ConnectionTaskQueue() {
    shutdown();
}

namespace {

thread_local bool overflow_task = false;

}  // namespace

bool ConnectionTaskQueue::overflowing() {
    return overflow_task;
}

void ConnectionTaskQueue::overflow(const std::function<void()>& task) {
    overflow_task = true;
    task();
    overflow_task = false;
}

void ConnectionTaskQueue::enqueue(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    join_finished(lock);
    // Counting the running tasks with the waiting ones makes the bound exact however late workers
    // pick up what was queued.
    if (unfinished_ >= options_.max_threads + options_.max_waiting) {
        lock.unlock();
        overflow(task);
        return;
    }
    if (idle_ < tasks_.size() + 1 && threads_.size() - finished_.size() < options_.max_threads) {
        try {
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error& failure) {
            // No thread to be had (a process or memory limit): the running workers take the task
            // later, or it is turned away when there are none.
            log::warning("http", std::string("no worker thread: ") + failure.what());
            if (threads_.size() == finished_.size()) {
                lock.unlock();
                overflow(task);
                return;
            }
        }
    }
    ++unfinished_;
    tasks_.push_back(std::move(task));
    wake_.notify_one();
}

void ConnectionTaskQueue::shutdown() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    std::list<std::thread> threads = std::move(threads_);
    threads_.clear();
    lock.unlock();
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
    lock.lock();
    finished_.clear();
}

void ConnectionTaskQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        const bool woken =
            wake_.wait_for(lock, options_.idle_timeout, [this] { return !tasks_.empty() || stopping_; });
        --idle_;
        if (!tasks_.empty()) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            --unfinished_;
            if (!options_.reuse_threads && !stopping_) break;
            continue;
        }
        if (stopping_) return;
        const std::size_t running = threads_.size() - finished_.size();
        if (!woken && running > options_.idle_threads) break;
    }
    finished_.push_back(std::this_thread::get_id());
}

void ConnectionTaskQueue::join_finished(std::unique_lock<std::mutex>& lock) {
    if (finished_.empty()) return;
    std::vector<std::thread> done;
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (std::find(finished_.begin(), finished_.end(), it->get_id()) != finished_.end()) {
            done.push_back(std::move(*it));
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
    finished_.clear();
    lock.unlock();
    for (std::thread& thread : done)
        thread.join();  // they have left work() already or are about to
    lock.lock();
}

}  // namespace vopa::http
