// One background thread that makes pictures for a window-side owner (covers, icons): jobs wait in a
// queue under a key, a key asked for again while it is pending is not queued twice, and each finished
// job's file is handed to the window thread through the window queue, where the owner takes the
// answers at its own pace. The owner decodes the files for display; the worker only makes them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>

#include "hub/foundation/window_queue.h"

namespace vopa::pictures {

class PictureWorker {
  public:
    // Runs on the worker thread: makes one picture and answers its file, or an empty path when there is
    // none. `stop` is requested when the worker ends; a download in flight should end then.
    using Job = std::function<std::filesystem::path(std::stop_token stop)>;
    struct Answer {
        std::string key;
        std::filesystem::path file;  // empty: no picture
    };

    // Starts the thread; answers reach the window thread through `window`.
    explicit PictureWorker(SharedWindowQueue window);
    // Ends the thread: the job in hand is asked to stop and finishes, queued jobs are dropped, and
    // answers still on their way are discarded.
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    // Window thread. Queues `job` under `key` unless the key is pending; true when it was queued.
    // A key stays pending until its answer is taken.
    bool request(const std::string& key, Job job);
    bool pending(const std::string& key) const { return pending_.count(key) > 0; }
    std::size_t pending_count() const { return pending_.size(); }
    // Window thread: the oldest answer that arrived, or nothing; its key is no longer pending.
    std::optional<Answer> take();
    // Runs on the window thread right after each answer arrived (for owners that take answers at once).
    void on_answer(std::function<void()> listener) { on_answer_ = std::move(listener); }

  private:
    void run(std::stop_token stop, Lifetime::Token alive);

    SharedWindowQueue window_;
    // Window thread only.
    std::unordered_set<std::string> pending_;
    std::deque<Answer> answers_;
    std::function<void()> on_answer_;

    std::mutex mutex_;  // guards jobs_
    std::deque<std::pair<std::string, Job>> jobs_;
    std::condition_variable_any job_added_;
    Lifetime lifetime_;
    std::jthread thread_;  // last: starts after everything it uses exists, ends before it goes
};

}  // namespace vopa::pictures
