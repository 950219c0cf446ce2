// The web library, the full-screen player and the discover and media pages as modules of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::web {

inline constexpr PageKey DISCOVER_PAGE{"discover"};
inline constexpr PageKey MEDIA_PAGE{"media"};

// Needs the process watch; offers the web feature (online games and the player) to later modules.
extern const FeatureModule WEB_MODULE;
// The guarded portal launcher's two settings; the launcher itself is part of the web feature.
extern const FeatureModule PORTAL_LAUNCHER_MODULE;

}  // namespace vopa::web
