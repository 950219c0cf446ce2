// UTF-8 <-> UTF-16 conversion at the boundary between the platform contracts and the wide Win32 APIs.
#pragma once

#include <string>
#include <string_view>

namespace vopa::platform {

// Invalid sequences become U+FFFD in both directions; neither function throws for bad input.
std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);

}  // namespace vopa::platform
