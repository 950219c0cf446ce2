// The relay link and the friends and chat page as a module of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::online {

inline constexpr PageKey FRIENDS_PAGE{"friends"};

// Needs the process watch (the game being played is shared with friends).
extern const FeatureModule ONLINE_MODULE;

}  // namespace vopa::online
