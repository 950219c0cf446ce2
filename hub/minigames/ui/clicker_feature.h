// Puts the persistent clicker and the trophies page into the hub.
#pragma once

#include <memory>

#include "hub/minigames/ui/trophies_page.h"

namespace vopa {
struct Composition;
}

namespace vopa::minigames {

class MiniGameSupport;

// The catalogue row "Vopa Clicker" opens the persistent clicker; a second open brings the open one
// forward, so two windows never overwrite each other's progress. The hub's close saves an open
// clicker. The page "trophies" shows the trophies and, for the games `steam_games` lists, Steam
// achievements.
std::shared_ptr<TrophiesPage> install_clicker_feature(Composition& composition,
                                                      std::shared_ptr<MiniGameSupport> support,
                                                      SteamGames steam_games);

}  // namespace vopa::minigames
