// Cover pictures at run time: the picture worker fetches covers through the artwork provider and hands
// its answers to the window thread, which binds pictures to cards and applies the answers at a paced
// rate, so the games list keeps scrolling smoothly while covers arrive.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <QObject>
#include <QPixmap>

#include "hub/foundation/settings.h"
#include "hub/foundation/window_queue.h"
#include "hub/games/game.h"
#include "hub/games/ui/artwork_provider.h"
#include "hub/pictures/picture_worker.h"

namespace vopa {
class UiBusy;
}

namespace vopa::games {

class CoverArt : public QObject {
  public:
    static constexpr int FIRST_POLL_MS = 250;
    static constexpr int POLL_MS = 180;
    static constexpr int BUSY_POLL_MS = 220;
    static constexpr std::size_t ANSWERS_PER_POLL = 2;

    // Starts the worker, which fetches through `provider` and hands its answers over through `window`.
    CoverArt(QObject* parent, const LiveSettings& settings, const UiBusy& busy, SharedWindowQueue window,
             std::shared_ptr<const ArtworkProvider> provider);
    // Stops the worker; a download in flight ends within about a second.
    ~CoverArt() override;

    // Starts the poll cycle (first run after FIRST_POLL_MS).
    void start_polling();

    // The cover to show on a card that is being built, or null for the glyph. Loads an existing cover
    // file, otherwise asks the worker for one unless the game is asked already. Window thread only.
    const QPixmap* bind(const std::string& uid, const Game& game);
    // The cover a card already built shows: the kept picture, none while covers are switched off.
    const QPixmap* shown(const std::string& uid) const;
    // Pictures kept for display by key: game covers under their uid; other features add their own keys.
    const QPixmap* image(const std::string& key) const;
    void keep_image(const std::string& key, QPixmap picture) { images_[key] = std::move(picture); }
    std::size_t pending_count() const { return worker_.pending_count(); }
    // Called on the window thread with the uid of each cover that arrived.
    void set_on_cover(std::function<void(const std::string& uid)> listener) {
        on_cover_ = std::move(listener);
    }
    // Takes up to ANSWERS_PER_POLL answers of the worker; returns how many it took.
    std::size_t take_answers();

  private:
    void poll();
    void schedule_poll(int delay_ms);
    bool keep_cover_file(const std::string& uid, const std::filesystem::path& file);

    const LiveSettings& settings_;
    const UiBusy& busy_;
    const std::shared_ptr<const ArtworkProvider> provider_;
    std::unordered_map<std::string, QPixmap> images_;
    std::function<void(const std::string&)> on_cover_;
    bool polling_ = false;
    // Its answers wait there until the poll applies them.
    pictures::PictureWorker worker_;
};

}  // namespace vopa::games
