// Installed apps as a module of the hub: detection, the apps page and app icons.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::apps {

inline constexpr PageKey APPS_PAGE{"apps"};

// Needs the apps library and the process watch from the composition root.
extern const FeatureModule APPS_MODULE;

}  // namespace vopa::apps
