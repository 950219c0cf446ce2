// Cover pictures at run time: the artwork jobs and the paced application of their answers.
#include "hub/games/ui/cover_art.h"

#include <QTimer>

#include "common/log.h"
#include "hub/foundation/base_settings.h"
#include "hub/pictures/pictures.h"
#include "hub/shell/ui_busy.h"

namespace vopa::games {

CoverArt::CoverArt(QObject* parent, const LiveSettings& settings, const UiBusy& busy,
                   SharedWindowQueue window, std::shared_ptr<const ArtworkProvider> provider)
    : QObject(parent),
      settings_(settings),
      busy_(busy),
      provider_(std::move(provider)),
      worker_(std::move(window)) {}

CoverArt::~CoverArt() = default;

void CoverArt::start_polling() {
    if (polling_) return;
    polling_ = true;
    schedule_poll(FIRST_POLL_MS);
}

const QPixmap* CoverArt::image(const std::string& key) const {
    const auto it = images_.find(key);
    return it == images_.end() ? nullptr : &it->second;
}

const QPixmap* CoverArt::shown(const std::string& uid) const {
    // Switched off: no cover, even where a file exists.
    return settings_.get(ARTWORK_ENABLED) ? image(uid) : nullptr;
}

bool CoverArt::keep_cover_file(const std::string& uid, const std::filesystem::path& file) {
    if (file.empty()) return false;
    const QImage picture = pictures::photo_for_path(file, pictures::COVER_BOX);
    if (picture.isNull()) return false;
    images_[uid] = QPixmap::fromImage(picture);
    return true;
}

const QPixmap* CoverArt::bind(const std::string& uid, const Game& game) {
    if (!settings_.get(ARTWORK_ENABLED)) return nullptr;
    if (const QPixmap* kept = image(uid)) return kept;
    if (keep_cover_file(uid, provider_->cover_file(uid))) return image(uid);
    worker_.request(uid, [provider = provider_, game](std::stop_token stop) {
        try {
            return provider->fetch(game, stop);
        } catch (...) {
            // One game's failure must not end the worker; the card keeps its glyph.
            log::warning("covers", "no cover for " + game.title + ": " + log::current_exception_text());
            return std::filesystem::path();
        }
    });
    return nullptr;
}

std::size_t CoverArt::take_answers() {
    std::size_t taken = 0;
    for (; taken < ANSWERS_PER_POLL; ++taken) {
        const std::optional<pictures::PictureWorker::Answer> answer = worker_.take();
        if (!answer) break;
        if (keep_cover_file(answer->key, answer->file) && on_cover_) on_cover_(answer->key);
    }
    return taken;
}

void CoverArt::poll() {
    if (busy_.busy()) {
        schedule_poll(BUSY_POLL_MS);
        return;
    }
    take_answers();
    schedule_poll(POLL_MS);
}

void CoverArt::schedule_poll(int delay_ms) {
    QTimer::singleShot(delay_ms, this, [this] { poll(); });
}

}  // namespace vopa::games
