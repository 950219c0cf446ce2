// Covers of online games and pictures of saved media sites: cached files in the artwork folder,
// downloaded by the picture worker when missing, and the pictures kept in memory for the cards of every
// page build. One download per cover
// at a time; a failed download is tried again at the next page build.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include <QPixmap>

#include "hub/foundation/window_queue.h"
#include "hub/pictures/picture_worker.h"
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
    bool pending(const std::string& key) const { return worker_.pending(key); }
    std::filesystem::path file_of(const WebItem& item) const;

  private:
    bool keep_file(const std::string& key, const std::filesystem::path& file);
    void take_answer();

    std::filesystem::path artwork_folder_;
    std::function<void(const std::string&)> on_cover_;
    std::unordered_map<std::string, QPixmap> images_;
    pictures::PictureWorker worker_;  // last: its answers use everything above
};

}  // namespace vopa::web
