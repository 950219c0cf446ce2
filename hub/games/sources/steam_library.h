// Steam's games: the library folders named in libraryfolders.vdf and the app manifests in each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games {

// The root first, then every "path" of root/steamapps/libraryfolders.vdf and root/config/
// libraryfolders.vdf, normalised, without exact repeats.
std::vector<std::string> steam_library_folders(const platform::Environment& env, std::string_view steam_root);

// One game per appmanifest_*.acf of one library folder whose install folder exists, in listing order.
std::vector<Game> scan_steam_library(const platform::Environment& env, std::string_view library);

// One game per appmanifest_*.acf whose install folder exists, library by library, in listing order.
std::vector<Game> scan_steam_libraries(const platform::Environment& env, std::string_view steam_root);

}  // namespace vopa::games
