// The trusted phones' setting: the list of device records.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::pairing {

inline constexpr Setting<EmptyList> TRUSTED_DEVICES{"trusted_devices", {}};
inline constexpr std::array<AnySetting, 1> PAIRING_SETTINGS = {TRUSTED_DEVICES};

}  // namespace vopa::pairing
