// What the phone sees of the hub: the snapshot the window thread publishes (immutable copies of its
// lists, swapped whole under a lock) and the phone state answered to GET /api/state, built from it on
// the handler thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"

namespace vopa::phone {

inline constexpr std::size_t STATE_HISTORY_LIMIT = 120;

struct PhoneGame {
    std::string id;  // game_uid
    std::string title;
    std::string launcher;
    bool running = false;
    bool startable = true;  // something can start it: a target, its program or its launcher
};

struct PhoneApp {
    std::string id;  // app_uid
    std::string name;
    std::string source;
    bool running = false;
    bool startable = true;  // it has a target to start
};

// One published picture of the hub, made on the window thread.
struct PhoneSnapshot {
    std::uint64_t generation = 0;  // set by SnapshotBoard::publish; tells snapshots apart
    std::string version = "1.0.0";
    std::string display_name = "Spieler";  // as stored
    bool lan_only = true;
    std::vector<PhoneGame> games;
    std::vector<PhoneApp> apps;
    std::vector<Json> online_games;   // the web feature's online games, in order
    Json web_library = Json::array();  // the web library's entries (media sites among them)
    Json history = Json::array();      // the newest history records, oldest first
    std::string phone_page;            // the phone page's markup for the current theme
    std::string login_page;            // the login page's markup; empty: the plain login page
    std::string icon_png;              // the hub icon's bytes; empty when it cannot be read
};

// Latest snapshot for the handler threads; the window thread replaces it whole.
class SnapshotBoard {
  public:
    SnapshotBoard() : current_(std::make_shared<const PhoneSnapshot>()) {}
    void publish(std::shared_ptr<PhoneSnapshot> snapshot) {
        std::lock_guard lock(mutex_);
        snapshot->generation = ++generation_;
        current_ = std::move(snapshot);
    }
    std::shared_ptr<const PhoneSnapshot> current() const {
        std::lock_guard lock(mutex_);
        return current_;
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<const PhoneSnapshot> current_;
    std::uint64_t generation_ = 0;
};

using UrlNormalizer = std::function<std::string(std::string_view)>;

// The built-in online entry, first of `online_games`.
Json builtin_online_entry();
// The nine built-in media sites.
std::vector<Json> builtin_media_sites();
// The built-in online entry followed by the snapshot's online games.
std::vector<Json> online_games_of(const PhoneSnapshot& snapshot);
// The built-in media sites, then the library's media entries whose address is new.
std::vector<Json> media_of(const PhoneSnapshot& snapshot, const UrlNormalizer& normalize);
// The phone state: version, display name and the five lists.
Json phone_state(const PhoneSnapshot& snapshot, const UrlNormalizer& normalize);

}  // namespace vopa::phone
