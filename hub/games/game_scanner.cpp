// Finds the installed games of every source and merges them into one list without duplicates.
#include "hub/games/game_scanner.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/epic_manifests.h"
#include "hub/games/sources/host_sources.h"
#include "hub/games/sources/manual_folders.h"
#include "hub/games/sources/steam_library.h"
#include "hub/games/sources/ubisoft_registry.h"
#include "hub/games/sources/uninstall_records.h"

namespace vopa::games {

namespace {

// With no callback it does nothing. Any exception the callback throws is caught and logged here.
void report(const ScanProgress& progress, int percent, const std::string& text) {
    if (!progress) return;
    try {
        progress(percent, text);
    } catch (...) {
        // A failing progress display must not end the scan.
        log::warning("games", "scan progress not shown: " + log::current_exception_text());
    }
}

// Reads the manual folders stored in the settings. A stored value that is not an array gives an
// empty list, and non-string entries are skipped.
std::vector<std::string> folders_from_settings(const Json& settings) {
    std::vector<std::string> folders;
    const Json stored = stored_value(settings, MANUAL_FOLDERS);
    if (!stored.is_array()) return folders;
    for (const Json& folder : stored) {
        if (folder.is_string()) folders.push_back(folder.get<std::string>());
    }
    return folders;
}

}  // namespace

// Because the first stable sort puts higher launcher priorities first, the copy kept for a shared
// folder or id is the one from the higher-priority launcher. Example: an entry from launcher A
// (priority 3) and one from launcher B (priority 1) both in "D:\Games\X" normalise to the same
// lowercase path key, so A's entry is kept and B's is dropped.
std::vector<Game> dedupe(std::vector<Game> games, const platform::Environment& env) {
    std::stable_sort(games.begin(), games.end(), [](const Game& a, const Game& b) {
        return launcher_priority(a.launcher) > launcher_priority(b.launcher);
    });
    std::unordered_set<std::string> ids;
    std::unordered_set<std::string> paths;
    std::vector<std::pair<std::string, Game>> kept;  // (sort key, game)
    kept.reserve(games.size());
    for (Game& game : games) {
        // An empty path key is never recorded or matched, so a game without a folder is compared
        // only by its launcher and app id.
        const std::string path_key = lower_text(norm_path(game.install_dir, env));
        std::string id_key;
        if (!game.app_id.empty()) {
            // A NUL cannot occur in either part, so the pair maps to one text unambiguously.
            id_key = lower_text(game.launcher) + '\0' + lower_text(game.app_id);
            // An id match drops the game before its folder is recorded, so a dropped duplicate
            // never reserves its path for later games.
            if (ids.contains(id_key)) continue;
        }
        if (!path_key.empty() && paths.contains(path_key)) continue;
        // Keys are recorded only after both checks pass, so only kept games block later ones.
        if (!id_key.empty()) ids.insert(std::move(id_key));
        if (!path_key.empty()) paths.insert(path_key);
        std::string title_key = lower_text(game.title);
        kept.emplace_back(std::move(title_key), std::move(game));
    }
    // The title order compares lowercase titles. Because the sort is stable, games with equal
    // titles keep the launcher-priority order from the first sort.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Game> out;
    out.reserve(kept.size());
    for (auto& [key, game] : kept)
        out.push_back(std::move(game));
    return out;
}

GameScanner::GameScanner(const Json& settings, LauncherMap launchers, const platform::Environment& env,
                         const platform::Registry& registry)
    : manual_folders_(folders_from_settings(settings)),
      launchers_(std::move(launchers)),
      env_(env),
      registry_(registry) {}

// The sources are scanned one after another and appended in a fixed order: Steam, Epic, Ubisoft,
// uninstall records, host launchers, manual folders. Each progress report comes before its step.
// Dedupe runs once on the combined list, so duplicates across sources are removed too.
std::vector<Game> GameScanner::scan_all(const ScanProgress& progress) const {
    std::vector<Game> all;
    const auto add = [&all](std::vector<Game> found) {
        all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    };
    report(progress, 18, translated(texts::CHECKING_STEAM));
    add(scan_steam());
    report(progress, 34, translated(texts::CHECKING_EPIC));
    add(scan_epic());
    report(progress, 48, translated(texts::CHECKING_UBISOFT));
    add(scan_ubisoft_registry());
    report(progress, 64, translated(texts::CHECKING_OTHERS));
    add(scan_known_uninstallers());
    add(scan_host_launchers());
    report(progress, 80, translated(texts::CHECKING_FOLDERS));
    add(scan_manual_folders());
    report(progress, 91, translated(texts::MERGING));
    std::vector<Game> games = dedupe(std::move(all));
    report(progress, 96, texts::found_preparing(games.size()));
    return games;
}

std::vector<Game> GameScanner::scan_steam() const {
    std::vector<Game> games;
    for (const std::string& library : host_steam_libraries(env_, steam_root())) {
        std::vector<Game> found = scan_steam_library(env_, library);
        games.insert(games.end(), std::make_move_iterator(found.begin()),
                     std::make_move_iterator(found.end()));
    }
    // Steam tool entries are removed only after every library's games have been combined.
    std::erase_if(games, is_host_steam_tool);
    return games;
}

std::vector<Game> GameScanner::scan_epic() const {
    return scan_epic_manifests(env_, launchers_.path(EPIC));
}

std::vector<Game> GameScanner::scan_ubisoft_registry() const {
    return scan_ubisoft_installs(env_, registry_, launchers_.path(UBISOFT));
}

std::vector<Game> GameScanner::scan_known_uninstallers() const {
    return scan_uninstall_records(env_, registry_, launchers_);
}

std::vector<Game> GameScanner::scan_host_launchers() const {
    return games::scan_host_launchers(env_);
}

std::vector<Game> GameScanner::scan_manual_folders() const {
    // The list is cleared at each call, so it names only the folders from the latest manual scan.
    // It is mutable so that this const method can fill it.
    unreadable_folders_.clear();
    return games::scan_manual_folders(env_, manual_folders_, &unreadable_folders_);
}

std::vector<Game> GameScanner::dedupe(std::vector<Game> games) const {
    return games::dedupe(std::move(games), env_);
}

std::string GameScanner::steam_root() const {
    // The parent folder of the Steam executable path is used as the Steam root when looking up the
    // host's Steam libraries.
    const std::string& steam = launchers_.path(STEAM);
    return steam.empty() ? std::string() : parent_folder(steam);
}

}  // namespace vopa::games
