// Heroic: the Epic, GOG and Amazon games it installed, from its installed-games lists.
#pragma once

#include <string>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games::linux_host {

// Heroic's config folders that exist: ~/.config/heroic (or $XDG_CONFIG_HOME/heroic), then the Flatpak's.
std::vector<std::string> heroic_config_folders(const platform::Environment& env);

// One game per installed entry (downloadable content left out) whose folder exists, folder by folder:
// Epic from legendaryConfig/legendary/installed.json, GOG from gog_store/installed.json (titles from
// the GOG library caches), Amazon from nile_config/nile/installed.json. Each plays and updates through
// "heroic://launch/<runner>/<app>". Unreadable or broken lists add nothing.
std::vector<Game> scan_heroic(const platform::Environment& env);

}  // namespace vopa::games::linux_host
