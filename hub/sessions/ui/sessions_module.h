// Play sessions as a module of the hub: the process watch's cycle and the history page.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::sessions {

inline constexpr PageKey HISTORY_PAGE{"history"};

// Needs the process watch from the composition root.
extern const FeatureModule SESSIONS_MODULE;

}  // namespace vopa::sessions
