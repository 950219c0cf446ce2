// The game library.
#include "hub/games/game_library.h"

#include <thread>
#include <unordered_map>

#include "common/log.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/time_format.h"
#include "hub/games/game_filter.h"
#include "hub/games/game_scanner.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_detector.h"

namespace vopa::games {

namespace {

LauncherMap launcher_map_from_json(const Json& stored) {
    // A stored value that is not an object gives the all-empty map; a non-string path under a name
    // is set to "".
    if (!stored.is_object()) return LauncherMap::all_empty();
    LauncherMap map;
    for (const auto& [name, path] : stored.items())
        map.set(name, path.is_string() ? path.get<std::string>() : "");
    return map;
}

}  // namespace

ScanJob make_scan_job(std::shared_ptr<const platform::Platform> shared) {
    // The lambda owns a copy of the shared pointer, so the platform lives as long as any copy of
    // the job, including one on a detached scan thread.
    return [shared](const Json& settings, const ScanProgress& progress) {
        const platform::Platform& platform = *shared;
        LauncherDetector detector(*platform.environment, *platform.registry);
        const LauncherMap launchers = detector.detect();
        // Progress reaches 12 percent once the launchers are known; the scanner then gets the same
        // callback for its own steps.
        progress(12, translated(texts::LAUNCHERS_DETECTED));
        GameScanner scanner(settings, launchers, *platform.environment, *platform.registry);
        const auto found = scanner.scan_all(progress);
        return ScanResult{launchers.to_json(), games_to_json(found), scanner.unreadable_folders()};
    };
}

GameLibrary::GameLibrary(DataFolder& folder, const platform::Platform& platform, SharedWindowQueue window,
                         ScanJob scan)
    : folder_(folder),
      platform_(platform),
      window_(std::move(window)),
      scan_(std::move(scan)),
      launchers_(LauncherMap::all_empty()),
      now_([] { return now_iso(); }) {}

void GameLibrary::set_games(std::vector<Game> games) {
    games_ = std::move(games);
    // The four derived vectors are rebuilt in list order, so index i of each describes games_[i];
    // uid_of(index) and the other accessors rely on that.
    uids_.clear();
    search_keys_.clear();
    added_times_.clear();
    tracked_.clear();
    uids_.reserve(games_.size());
    search_keys_.reserve(games_.size());
    added_times_.reserve(games_.size());
    tracked_.reserve(games_.size());
    for (const Game& game : games_) {
        uids_.push_back(uid_of(game));
        search_keys_.push_back(search_key(game));
        // An empty stamp is unknown without parsing; a non-empty one is whatever parse_iso yields.
        added_times_.push_back(game.added_at.empty() ? std::nullopt : parse_iso(game.added_at));
        tracked_.push_back(sessions::tracked_program(uids_.back(), game.title, game.launcher, game.exe_path));
    }
}

std::string GameLibrary::uid_of(const Game& game) const {
    return game_uid(game, *platform_.crypto, *platform_.environment);
}

const Game* GameLibrary::find(const std::string& uid) const {
    for (std::size_t i = 0; i < games_.size(); ++i) {
        // The first match wins; the pointer points into games_ and stops being valid once
        // set_games replaces the list.
        if (uids_[i] == uid) return &games_[i];
    }
    return nullptr;
}

void GameLibrary::stamp_added(std::vector<Game>& found) const {
    std::unordered_map<std::string, const std::string*> known;
    known.reserve(games_.size());
    for (std::size_t i = 0; i < games_.size(); ++i)
        known.emplace(uids_[i], &games_[i].added_at);
    // The clock is read once, so all new games of one call share one stamp.
    const std::string now = now_();
    for (Game& game : found) {
        if (const auto it = known.find(uid_of(game)); it != known.end()) {
            // A known game keeps its own stamp; without one it takes the listed game's stamp, even
            // when that is empty.
            if (game.added_at.empty()) game.added_at = *it->second;
        } else if (game.added_at.empty()) {
            game.added_at = now;
        }
    }
}

void GameLibrary::changed() {
    for (const auto& listener : listeners_)
        listener();
}

void GameLibrary::load_stored() {
    std::vector<Game> stored = load_games_cache(folder_);
    // Games whose install folder is gone are dropped before the lists are rebuilt and the
    // listeners run.
    std::erase_if(stored, [](const Game& game) { return !path_exists(game.install_dir); });
    set_games(std::move(stored));
    changed();
}

void GameLibrary::detect_launchers() {
    launchers_ = LauncherDetector(*platform_.environment, *platform_.registry).detect();
}

bool GameLibrary::start_scan(const Json& settings, ScanProgress progress, ScanDone done) {
    if (scanning() || !scan_) return false;
    // Tickets count up from 1, so a nonzero scan_ticket_ marks a running scan and a stale scan's
    // result is told apart by its number.
    const std::uint64_t ticket = scan_ticket_ = ++last_ticket_;
    // The scan may outlast the library: it holds its own copies, the queue and the library's token.
    std::thread([this, ticket, job = scan_, settings, progress = std::move(progress), done = std::move(done),
                 window = window_, alive = lifetime_.token()] {
        const ScanProgress report = [&](int percent, const std::string& text) {
            // Each step is posted to the window thread and delivered only while the library's
            // token is alive.
            if (!progress) return;
            window->post([alive, progress, percent, text] {
                if (!alive.expired()) progress(percent, text);
            });
        };
        std::optional<ScanResult> result;
        std::string error;
        try {
            result = job(settings, report);
        } catch (const std::exception& failure) {
            error = failure.what();
        } catch (...) {
            error = translated(texts::UNKNOWN_ERROR);
        }
        if (!result) log::error("games", "scan failed: " + error);
        window->post(
            [this, alive, ticket, result = std::move(result), error = std::move(error), done]() mutable {
                // The result goes back on the window thread, and finish_scan runs only if the
                // library still exists.
                if (!alive.expired()) finish_scan(ticket, std::move(result), error, done);
            });
    }).detach();
    return true;
}

void GameLibrary::abandon_scan() {
    scan_ticket_ = 0;
}

void GameLibrary::finish_scan(std::uint64_t ticket, std::optional<ScanResult> result,
                              const std::string& error, const ScanDone& done) {
    // After abandon_scan or a newer start the tickets differ, and both the result and `done` are
    // dropped.
    if (ticket != scan_ticket_) return;  // abandoned
    scan_ticket_ = 0;
    std::optional<std::vector<Game>> found;
    if (result) found = games_from_json(result->games);
    ScanEnd end;
    if (!found) {
        // A result whose games do not parse reports the invalid-result text; no result at all
        // reports the thrown error.
        end.error = result ? translated(texts::INVALID_SCAN_RESULT) : error;
        end.status = translated(texts::SCAN_FAILED, {end.error});
    } else {
        launchers_ = launcher_map_from_json(result->launchers);
        stamp_added(*found);
        set_games(std::move(*found));
        save_games_cache(folder_, games_);
        end.ok = true;
        scanned_ = true;
        for (const std::string& unread : result->unreadable_folders)
            log::warning("games", "folder not readable: " + unread);
        // The status counts the new list and the unreadable folders; listeners hear of the change
        // before `done` runs.
        end.status = texts::scan_done(games_.size(), result->unreadable_folders.size());
        changed();
    }
    if (done) done(end);
}

bool GameLibrary::add_folder_games(const std::string& folder) {
    Json only_this = Json::object();
    // Settings with only this folder under MANUAL_FOLDERS and an all-empty launcher map keep the
    // scanner to the picked folder.
    write_setting(only_this, MANUAL_FOLDERS, Json::array({folder}));
    GameScanner scanner(only_this, LauncherMap::all_empty(), *platform_.environment, *platform_.registry);
    std::vector<Game> merged = games_;
    for (Game& game : scanner.scan_manual_folders())
        merged.push_back(std::move(game));
    // An unreadable folder returns here with the list, the cache and the listeners untouched.
    if (!scanner.unreadable_folders().empty()) return false;
    merged = dedupe(std::move(merged), *platform_.environment);
    // The existing games are in `merged` too; stamp_added finds them by uid and keeps their
    // stamps, while new games get the clock's time.
    stamp_added(merged);
    set_games(std::move(merged));
    save_games_cache(folder_, games_);
    changed();
    return true;
}

}  // namespace vopa::games
