// Trusted phones, the one-time phone code and QR pairing, as a module of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::pairing {

// Builds on the phone companion.
extern const FeatureModule PAIRING_MODULE;

}  // namespace vopa::pairing
