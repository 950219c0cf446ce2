// The mini-games as modules of the hub: the catalogue with the number guessing game, the windows of the
// other games, and the persistent clicker with the trophies page.
#pragma once

#include <functional>
#include <vector>

#include "hub/extensions/feature_module.h"

namespace vopa::minigames {

inline constexpr PageKey TROPHIES_PAGE{"trophies"};

// Each needs the play history from the composition root.
extern const FeatureModule MINIGAMES_MODULE;
extern const FeatureModule MINIGAME_WINDOWS_MODULE;
// Also needs `SteamGames`: the library's Steam games the trophies page offers.
extern const FeatureModule CLICKER_MODULE;

}  // namespace vopa::minigames
