// The Linux additions: native and Flatpak Steam, Heroic and Lutris.
#include <algorithm>

#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/host_sources.h"
#include "hub/games/sources/linux/heroic_library.h"
#include "hub/games/sources/linux/linux_folders.h"
#include "hub/games/sources/linux/linux_steam.h"
#include "hub/games/sources/linux/lutris_library.h"
#include "hub/games/sources/steam_library.h"

namespace vopa::games {

namespace {

std::string first_found(std::initializer_list<std::string> candidates) {
    for (const std::string& candidate : candidates) {
        if (!candidate.empty()) return candidate;
    }
    return {};
}

}  // namespace

void detect_host_launchers(const platform::Environment& env, LauncherMap& launchers) {
    if (launchers.path(STEAM).empty()) {
        // steam.sh is the start script every Steam folder carries; its folder is the scanner's Steam root.
        for (const std::string& root : linux_host::steam_roots(env)) {
            const std::string script = join_path(root, "steam.sh");
            if (is_file(script)) {
                launchers.set(STEAM, script);
                break;
            }
        }
    }
    // Only found launchers join the map, so a system without them keeps the eight common names.
    const std::string heroic = first_found({linux_host::find_on_path(env, "heroic"),
                                            linux_host::flatpak_export(env, "com.heroicgameslauncher.hgl")});
    if (!heroic.empty()) launchers.set(HEROIC, heroic);
    const std::string lutris = first_found(
        {linux_host::find_on_path(env, "lutris"), linux_host::flatpak_export(env, "net.lutris.Lutris")});
    if (!lutris.empty()) launchers.set(LUTRIS, lutris);
}

std::vector<std::string> host_steam_libraries(const platform::Environment& env, std::string_view steam_root) {
    std::vector<std::string> libraries;
    if (!steam_root.empty()) libraries = steam_library_folders(env, steam_root);
    for (const std::string& root : linux_host::steam_roots(env)) {
        for (std::string& library : steam_library_folders(env, root))
            libraries.push_back(std::move(library));
    }
    // The list files name their own root too, often by another path than the link it was found by.
    return linux_host::unique_locations(libraries);
}

std::string guess_host_executable(const platform::Environment& env, std::string_view install_dir) {
    return linux_host::guess_linux_executable(env, install_dir);
}

bool is_host_steam_tool(const Game& game) {
    return linux_host::is_steam_tool(game);
}

std::vector<Game> scan_host_launchers(const platform::Environment& env) {
    std::vector<Game> games = linux_host::scan_heroic(env);
    std::vector<Game> lutris = linux_host::scan_lutris(env);
    games.insert(games.end(), std::make_move_iterator(lutris.begin()), std::make_move_iterator(lutris.end()));
    return games;
}

}  // namespace vopa::games
