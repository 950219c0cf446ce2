// The phone page's screen section (assets/screen.js), embedded when the program is built.
#pragma once

#include <string_view>

namespace vopa::remote::assets {

std::string_view screen_js();

}  // namespace vopa::remote::assets
