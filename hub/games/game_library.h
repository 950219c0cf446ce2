// The game library: the list of games and how it comes to be (the stored list, scans on a worker
// thread, folders the user adds), with what the rest of the hub derives from it (identities, search
// keys, the programs the process watch tracks). Lives on the window thread; scans hand their results
// over through the window queue.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/window_queue.h"
#include "hub/games/game.h"
#include "hub/games/game_filter.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/platform.h"
#include "hub/sessions/play_sessions.h"

namespace vopa::games {

// Launchers and game records (in their stored form) found by a scan.
struct ScanResult {
    Json launchers = Json::object();
    Json games = Json::array();
    std::vector<std::string> unreadable_folders;
};

// Reports (percent, status text) while it works; throws with a readable message when the scan fails.
using ScanProgress = std::function<void(int percent, const std::string& text)>;
using ScanJob = std::function<ScanResult(const Json& settings, const ScanProgress& progress)>;

// Launcher detection and the full game scan over the platform's environment and registry. The job
// shares ownership of the platform: a scan still running when the hub ends must not outlive it.
ScanJob make_scan_job(std::shared_ptr<const platform::Platform> platform);

class GameLibrary {
  public:
    // How a scan ended: whether it brought a new list, the status text for the user, and the error.
    struct ScanEnd {
        bool ok = false;
        std::string status;
        std::string error;
    };
    using ScanDone = std::function<void(const ScanEnd& end)>;

    // `scan` may be empty (a build without scanning): scans then start nothing.
    GameLibrary(DataFolder& folder, const platform::Platform& platform, SharedWindowQueue window,
                ScanJob scan);

    // The stored list, without games whose install folder is gone.
    void load_stored();
    // Starts a scan with these settings on a worker thread unless one runs (false then, or without a
    // scan job). On the window thread, `progress` hears the scan's steps; when it ends, a good result
    // replaces the list and is stored, the library's listeners hear of it, then `done` is called.
    bool start_scan(const Json& settings, ScanProgress progress = {}, ScanDone done = {});
    // Forgets the running scan: its result will be dropped, and a new scan may start at once.
    void abandon_scan();
    bool scanning() const { return scan_ticket_ != 0; }
    // Whether a scan brought a list since the library was made.
    bool scanned() const { return scanned_; }
    // Reads one folder the user picked (without permission for a full scan) and adds its games to
    // the list, which is stored. False when the folder could not be read.
    bool add_folder_games(const std::string& folder);
    // Detects the launchers (when a first scan did not) without scanning for games.
    void detect_launchers();

    // The first-run scan's closing status ("" when there was none); the window shows it once.
    const std::string& first_scan_status() const { return first_scan_status_; }
    void set_first_scan_status(std::string status) { first_scan_status_ = std::move(status); }

    const std::vector<Game>& games() const { return games_; }
    void set_games(std::vector<Game> games);
    const LauncherMap& launchers() const { return launchers_; }
    const std::string& uid_of(std::size_t index) const { return uids_[index]; }
    const std::vector<std::string>& uids() const { return uids_; }
    const std::vector<SearchKey>& search_keys() const { return search_keys_; }
    // When each game was first found (parsed `added_at`; nothing when unknown), in list order.
    const std::vector<std::optional<std::time_t>>& added_times() const { return added_times_; }
    // The games as the process watch tracks them, in list order.
    const std::vector<sessions::TrackedProgram>& tracked() const { return tracked_; }
    // The game with this uid, or null.
    const Game* find(const std::string& uid) const;
    std::string uid_of(const Game& game) const;

    // The clock that stamps `added_at` on games a scan or an added folder brings (tests fix it).
    void set_clock(std::function<std::string()> now) { now_ = std::move(now); }

    // Called on the window thread whenever the list was replaced.
    void on_changed(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  private:
    void finish_scan(std::uint64_t ticket, std::optional<ScanResult> result, const std::string& error,
                     const ScanDone& done);
    void changed();
    // Games already in the list keep their `added_at` (also when unknown); the others get now.
    void stamp_added(std::vector<Game>& found) const;

    DataFolder& folder_;
    const platform::Platform& platform_;
    SharedWindowQueue window_;
    ScanJob scan_;
    std::vector<Game> games_;
    std::vector<std::string> uids_;
    std::vector<SearchKey> search_keys_;
    std::vector<std::optional<std::time_t>> added_times_;
    std::vector<sessions::TrackedProgram> tracked_;
    LauncherMap launchers_;
    std::string first_scan_status_;
    std::uint64_t scan_ticket_ = 0;  // the running scan's number, 0 when none runs
    std::uint64_t last_ticket_ = 0;
    bool scanned_ = false;
    std::vector<std::function<void()>> listeners_;
    std::function<std::string()> now_;
    Lifetime lifetime_;  // last: answers of scans see the library gone before its members are
};

}  // namespace vopa::games
