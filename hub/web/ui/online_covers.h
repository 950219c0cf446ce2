// Covers of online games: cached files in the artwork folder, downloaded on a worker thread when
// missing, and the pictures kept in memory for the cards of every page build. One download per cover
// at a time; a failed download is tried again at the next page build.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <QPixmap>

#include "hub/foundation/window_queue.h"
#include "hub/web/web_item.h"

namespace vopa::web {

class OnlineCovers {
  public:
    // `on_cover(key)` runs on the window thread for every cover that arrived.
    OnlineCovers(std::filesystem::path artwork_folder, SharedWindowQueue window,
                 std::function<void(const std::string& key)> on_cover);
    // Stops the worker; a download in flight ends soon after.
    ~OnlineCovers();
    OnlineCovers(const OnlineCovers&) = delete;
    OnlineCovers& operator=(const OnlineCovers&) = delete;

    // The picture for `item` under `key`: kept, or loaded from its cached file. Without one, asks the
    // worker for the item's cover unless that is under way, and answers null. Window thread.
    const QPixmap* bind(const WebItem& item, const std::string& key);
    // The picture kept under `key`, or null.
    const QPixmap* kept(const std::string& key) const;
    bool pending(const std::string& key) const { return pending_.count(key) > 0; }
    std::filesystem::path file_of(const WebItem& item) const;

  private:
    struct Task {
        std::string key;
        std::string url;
        std::filesystem::path file;
    };
    bool keep_file(const std::string& key, const std::filesystem::path& file);
    void run_worker(std::stop_token stop);

    std::filesystem::path artwork_folder_;
    SharedWindowQueue window_;
    std::function<void(const std::string&)> on_cover_;
    std::unordered_map<std::string, QPixmap> images_;
    std::unordered_set<std::string> pending_;

    std::mutex mutex_;  // guards tasks_
    std::deque<Task> tasks_;
    std::condition_variable_any task_added_;
    Lifetime lifetime_;
    std::jthread worker_;  // last: starts after everything it uses exists
};

}  // namespace vopa::web
