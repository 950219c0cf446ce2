// On Windows the launcher table and the Windows sources find everything; the host adds nothing.
#include "hub/games/guess_executable.h"
#include "hub/games/sources/host_sources.h"
#include "hub/games/sources/steam_library.h"

namespace vopa::games {

void detect_host_launchers(const platform::Environment&, LauncherMap&) {}

std::vector<std::string> host_steam_libraries(const platform::Environment& env, std::string_view steam_root) {
    if (steam_root.empty()) return {};
    return steam_library_folders(env, steam_root);
}

std::string guess_host_executable(const platform::Environment& env, std::string_view install_dir) {
    return guess_executable(env, install_dir);
}

bool is_host_steam_tool(const Game&) {
    return false;
}

std::vector<Game> scan_host_launchers(const platform::Environment&) {
    return {};
}

}  // namespace vopa::games
