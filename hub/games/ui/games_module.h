// The games feature as a module of the hub: the library's page, its sidebar actions and the first-run scan.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::games {

inline constexpr PageKey GAMES_PAGE{"games"};

// Needs the game library, the process watch and the game player from the composition root.
extern const FeatureModule GAMES_MODULE;

}  // namespace vopa::games
