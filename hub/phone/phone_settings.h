// The phone companion's settings.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::phone {

// Used when the stored port is left at its default; port_from_setting also turns a stored 0 or an
// empty value into this port.
inline constexpr int DEFAULT_PORT = 8767;

inline constexpr Setting<bool> MOBILE_WEB_ENABLED{"mobile_web_enabled", false};
inline constexpr Setting<int> MOBILE_WEB_PORT{"mobile_web_port", DEFAULT_PORT};
inline constexpr Setting<bool> MOBILE_WEB_LAN_ONLY{"mobile_web_lan_only", true};
// Gathers the three settings above in one fixed-size array, whose size has to change with the
// list.
inline constexpr std::array<AnySetting, 3> PHONE_SETTINGS = {MOBILE_WEB_ENABLED, MOBILE_WEB_PORT,
                                                             MOBILE_WEB_LAN_ONLY};

}  // namespace vopa::phone
