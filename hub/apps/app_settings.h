// The apps feature's settings; neither is in the defaults table, both appear with the first full scan.
#pragma once

#include "hub/foundation/setting.h"

namespace vopa::apps {

inline constexpr Setting<int> APP_SCAN_LEVEL{"app_scan_level", 0};
inline constexpr Setting<std::string_view> LAST_APP_SCAN{"last_app_scan", ""};

}  // namespace vopa::apps
