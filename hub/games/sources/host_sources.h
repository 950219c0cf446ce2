// What the game library finds beyond the Windows launchers, on the system it runs on: each system has
// its own implementation file, picked by CMake (Linux: native and Flatpak Steam, Heroic, Lutris;
// Windows: nothing more).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/games/game.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/environment.h"

namespace vopa::games {

// Completes a launcher map holding the Windows launchers with the system's own: a Steam install of the
// system when none was found the Windows way, and the system's further launchers that are installed.
void detect_host_launchers(const platform::Environment& env, LauncherMap& launchers);

// The Steam library folders to scan: those of `steam_root` (the launcher map's Steam folder, may be
// ""), then those of the system's other Steam installs; each folder once.
std::vector<std::string> host_steam_libraries(const platform::Environment& env, std::string_view steam_root);

// The main program of a launcher's game folder: Windows picks among the .exe files; Linux takes a
// native program first and the .exe that Proton runs otherwise.
std::string guess_host_executable(const platform::Environment& env, std::string_view install_dir);

// Whether an app of a Steam library is a tool rather than a game on this system (Windows lists them all).
bool is_host_steam_tool(const Game& game);

// The games of the system's further launchers, launcher by launcher.
std::vector<Game> scan_host_launchers(const platform::Environment& env);

}  // namespace vopa::games
