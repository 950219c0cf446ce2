// The cloud tunnel's settings.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::cloud {

inline constexpr Setting<bool> CLOUD_WEB_ENABLED{"cloud_web_enabled", false};
inline constexpr Setting<bool> CLOUD_AUTO_START{"cloud_auto_start", false};
inline constexpr Setting<std::string_view> CLOUD_PROVIDER{"cloud_provider", "cloudflare_quick"};
inline constexpr std::array<AnySetting, 3> CLOUD_SETTINGS = {CLOUD_WEB_ENABLED, CLOUD_AUTO_START,
                                                             CLOUD_PROVIDER};

}  // namespace vopa::cloud
