// Steam on Linux: the native and Flatpak installs and the tools left out of the game list.
#include "hub/games/sources/linux/linux_steam.h"

#include <algorithm>
#include <string_view>

#include "hub/games/game_paths.h"
#include "hub/games/sources/linux/linux_folders.h"

namespace vopa::games::linux_host {

namespace {

// Proton releases, Proton Experimental and Hotfix, the anti-cheat runtimes, the Steam Linux Runtime
// containers (scout, soldier, sniper) and the Steamworks redistributables.
constexpr std::string_view TOOL_APP_IDS[] = {
    "228980",  "858280",  "930400",  "961940",  "1054830", "1113280", "1245040", "1420170", "1580130",
    "2348590", "2805730", "1493710", "2180100", "1826330", "1161040", "1070560", "1391110", "1628350"};

constexpr std::string_view TOOL_TITLE_PREFIXES[] = {"Proton ", "Steam Linux Runtime",
                                                    "Steamworks Common Redistributables"};

}  // namespace

std::vector<std::string> steam_roots(const platform::Environment& env) {
    std::vector<std::string> candidates;
    if (const std::string data = data_home(env); !data.empty())
        candidates.push_back(join_path(data, "Steam"));
    if (const std::string home = home_folder(env); !home.empty()) {
        candidates.push_back(join_path(home, ".steam/steam"));
        candidates.push_back(join_path(home, ".steam/debian-installation"));
    }
    if (const std::string flatpak = flatpak_app_folder(env, "com.valvesoftware.Steam"); !flatpak.empty())
        candidates.push_back(join_path(flatpak, ".local/share/Steam"));
    std::erase_if(candidates,
                  [](const std::string& root) { return !is_folder(join_path(root, "steamapps")); });
    return unique_locations(candidates);
}

bool is_steam_tool(const Game& game) {
    if (std::find(std::begin(TOOL_APP_IDS), std::end(TOOL_APP_IDS), game.app_id) != std::end(TOOL_APP_IDS))
        return true;
    if (std::any_of(std::begin(TOOL_TITLE_PREFIXES), std::end(TOOL_TITLE_PREFIXES),
                    [&](std::string_view prefix) { return game.title.starts_with(prefix); }))
        return true;
    // Every compatibility tool (Proton builds of others too) describes itself in this file.
    return is_file(join_path(game.install_dir, "toolmanifest.vdf"));
}

}  // namespace vopa::games::linux_host
