// The settings page as a module of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::settings_page {

inline constexpr PageKey SETTINGS_PAGE{"settings"};

extern const FeatureModule SETTINGS_MODULE;

}  // namespace vopa::settings_page
