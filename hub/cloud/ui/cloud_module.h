// Cloud access to the phone companion through an outbound tunnel, as a module of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::cloud {

// Builds on the phone companion.
extern const FeatureModule CLOUD_MODULE;

}  // namespace vopa::cloud
