// The screen mirror, remote input and the live stream for the phone, as modules of the hub.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::remote {

// The screen mirror and remote input; their page sections join the phone companion's page when there is one.
extern const FeatureModule REMOTE_SCREEN_MODULE;
// The live stream's frame rate; the stream and its route belong to the screen mirror.
extern const FeatureModule LIVE_STREAM_MODULE;

}  // namespace vopa::remote
