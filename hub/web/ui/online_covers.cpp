// Covers of online games.
#include "hub/web/ui/online_covers.h"

#include "common/log.h"
#include "hub/pictures/pictures.h"
#include "hub/web/web_pages.h"

namespace vopa::web {

// worker_ is declared last, so it is built after the folder, the callback and the map that its
// answers use.
OnlineCovers::OnlineCovers(std::filesystem::path artwork_folder, SharedWindowQueue window,
                           std::function<void(const std::string& key)> on_cover)
    : artwork_folder_(std::move(artwork_folder)), on_cover_(std::move(on_cover)), worker_(std::move(window)) {
    worker_.on_answer([this] { take_answer(); });
}

OnlineCovers::~OnlineCovers() = default;

std::filesystem::path OnlineCovers::file_of(const WebItem& item) const {
    return online_cover_file(artwork_folder_, item);
}

// Returns false when the file is absent, not a regular file or cannot be decoded. The error_code
// overload keeps a failing filesystem query from throwing. A success replaces any picture already
// kept under key.
bool OnlineCovers::keep_file(const std::string& key, const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const QImage picture = pictures::photo_for_path(file, pictures::WEB_COVER_BOX);
    if (picture.isNull()) return false;
    images_[key] = QPixmap::fromImage(picture);
    return true;
}

// The pointer refers to a node of the unordered_map, which stays in place when the map rehashes.
const QPixmap* OnlineCovers::kept(const std::string& key) const {
    const auto found = images_.find(key);
    return found == images_.end() ? nullptr : &found->second;
}

// Looks in three places, in order: memory, then the cached file, then a download request. Only the
// first two give a picture at once; a download arrives later through take_answer.
const QPixmap* OnlineCovers::bind(const WebItem& item, const std::string& key) {
    if (const QPixmap* picture = kept(key)) return picture;
    const std::filesystem::path file = file_of(item);
    if (keep_file(key, file)) return &images_[key];
    const std::string url = text_or(item.cover_url);
    // Without an address there is nothing to fetch; the placeholder stays.
    if (url.empty()) return nullptr;
    // url and file are captured by value because the job runs on the worker thread. An empty path
    // is the job's way of saying nothing was stored.
    worker_.request(key, [url, file](std::stop_token stop) {
        bool stored = false;
        try {
            // An answer that is no picture (an error page, HTML) stores nothing.
            stored = pictures::download_image_to_png(url, file,
                                                     {{"User-Agent", std::string(COVER_USER_AGENT)}}, stop);
        } catch (...) {
            // Any exception from the download is logged and counts as a failed download, not an
            // error for the caller.
            log::warning("covers", "online cover not stored: " + log::current_exception_text());
            stored = false;
        }
        return stored ? file : std::filesystem::path();
    });
    return nullptr;
}

// Each answer is applied as it arrives.
void OnlineCovers::take_answer() {
    // take gives no answer when none is waiting. An empty file means the download failed, so
    // nothing is kept and on_cover_ is not called.
    const std::optional<pictures::PictureWorker::Answer> answer = worker_.take();
    if (!answer) return;
    if (!answer->file.empty() && keep_file(answer->key, answer->file) && on_cover_) on_cover_(answer->key);
}

}  // namespace vopa::web
