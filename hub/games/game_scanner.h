// Finds the installed games of every source and merges them into one list without duplicates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/games/game.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/environment.h"
#include "hub/platform/registry.h"

namespace vopa::games {

// Called on the scanning thread with a percentage and a German status text; what it throws is ignored.
using ScanProgress = std::function<void(int percent, const std::string& text)>;

// Sorts by launcher priority (stable), drops games whose (launcher, app id) or install folder
// (ignoring case) was already taken, then sorts the rest by title ignoring case (stable).
std::vector<Game> dedupe(std::vector<Game> games, const platform::Environment& env);

// One scan. The scanner copies what it reads from the settings (`manual_folders`) and the launcher map
// when it is made, so it shares nothing with the thread that made it; it only reads and starts no
// threads. Use a new scanner for each scan.
class GameScanner {
  public:
    GameScanner(const Json& settings, LauncherMap launchers, const platform::Environment& env,
                const platform::Registry& registry);

    // All sources in order, de-duplicated and sorted by title, with seven progress reports.
    // Files, folders and registry entries that are missing or unreadable only skip their item; any
    // other error propagates and ends the scan without a list.
    std::vector<Game> scan_all(const ScanProgress& progress = {}) const;

    std::vector<Game> scan_steam() const;
    std::vector<Game> scan_epic() const;
    std::vector<Game> scan_ubisoft_registry() const;
    std::vector<Game> scan_known_uninstallers() const;
    // The launchers only the host system has (Linux: Heroic, Lutris); scanned with the uninstall records.
    std::vector<Game> scan_host_launchers() const;
    std::vector<Game> scan_manual_folders() const;
    std::vector<Game> dedupe(std::vector<Game> games) const;
    // The folder of the Steam executable in the launcher map; "" when the map has none.
    std::string steam_root() const;

    const std::vector<std::string>& manual_folders() const { return manual_folders_; }
    // The user's folders the last scan could not read (no permission, or no answer in time).
    const std::vector<std::string>& unreadable_folders() const { return unreadable_folders_; }

  private:
    std::vector<std::string> manual_folders_;
    mutable std::vector<std::string> unreadable_folders_;
    LauncherMap launchers_;
    const platform::Environment& env_;
    const platform::Registry& registry_;
};

}  // namespace vopa::games
