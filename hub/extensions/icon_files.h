// Names of the hub's icon files, which sit in the folder of the hub's program file.
#pragma once

#include <string_view>

namespace vopa {

// The window icon; it also carries the module segments after its image data.
inline constexpr std::string_view ICON_PNG_FILE = "app_icon.png";
inline constexpr std::string_view ICON_ICO_FILE = "app_icon.ico";

}  // namespace vopa
