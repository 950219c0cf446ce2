// Steam on Linux: the native and Flatpak installs, and the compatibility tools and runtimes that
// Steam lists beside the games.
#pragma once

#include <string>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games::linux_host {

// The Steam folders of the user that exist, each install once however many links lead to it:
// ~/.local/share/Steam (or $XDG_DATA_HOME/Steam), ~/.steam/steam, ~/.steam/debian-installation and the
// Flatpak's ~/.var/app/com.valvesoftware.Steam/.local/share/Steam.
std::vector<std::string> steam_roots(const platform::Environment& env);

// Proton, the Steam Linux Runtime containers, the shared redistributables and any other app that
// installs a compatibility tool: they have app manifests like games, but nobody plays them.
bool is_steam_tool(const Game& game);

}  // namespace vopa::games::linux_host
