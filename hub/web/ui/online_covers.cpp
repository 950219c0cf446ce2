// Covers of online games.
#include "hub/web/ui/online_covers.h"

#include "common/log.h"
#include "hub/pictures/pictures.h"
#include "hub/web/web_pages.h"

namespace vopa::web {

OnlineCovers::OnlineCovers(std::filesystem::path artwork_folder, SharedWindowQueue window,
                           std::function<void(const std::string& key)> on_cover)
    : artwork_folder_(std::move(artwork_folder)),
      window_(std::move(window)),
      on_cover_(std::move(on_cover)),
      worker_([this](std::stop_token stop) { run_worker(std::move(stop)); }) {}

OnlineCovers::~OnlineCovers() {
    worker_.request_stop();
    worker_.join();
}

std::filesystem::path OnlineCovers::file_of(const Json& item) const {
    return online_cover_file(artwork_folder_, item);
}

bool OnlineCovers::keep_file(const std::string& key, const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const QImage picture = pictures::photo_for_path(file, pictures::WEB_COVER_BOX);
    if (picture.isNull()) return false;
    images_[key] = QPixmap::fromImage(picture);
    return true;
}

const QPixmap* OnlineCovers::kept(const std::string& key) const {
    const auto found = images_.find(key);
    return found == images_.end() ? nullptr : &found->second;
}

const QPixmap* OnlineCovers::bind(const Json& item, const std::string& key) {
    if (const QPixmap* picture = kept(key)) return picture;
    const std::filesystem::path file = file_of(item);
    if (keep_file(key, file)) return &images_[key];
    const std::string url = field_or(item, "cover_url");
    // Without an address there is nothing to fetch; the placeholder stays.
    if (url.empty() || !pending_.insert(key).second) return nullptr;
    {
        const std::lock_guard guard(mutex_);
        tasks_.push_back({key, url, file});
    }
    task_added_.notify_one();
    return nullptr;
}

void OnlineCovers::run_worker(std::stop_token stop) {
    const Lifetime::Token alive = lifetime_.token();
    while (!stop.stop_requested()) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            if (!task_added_.wait(lock, stop, [this] { return !tasks_.empty(); })) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        bool stored = false;
        try {
            // An answer that is no picture (an error page, HTML) stores nothing.
            stored = pictures::download_image_to_png(task.url, task.file,
                                                     {{"User-Agent", std::string(COVER_USER_AGENT)}}, stop);
        } catch (...) {
            log::warning("covers", "online cover not stored: " + log::current_exception_text());
            stored = false;
        }
        window_->post([this, alive, key = std::move(task.key), file = std::move(task.file), stored] {
            if (alive.expired()) return;
            pending_.erase(key);
            if (stored && keep_file(key, file) && on_cover_) on_cover_(key);
        });
    }
}

}  // namespace vopa::web
