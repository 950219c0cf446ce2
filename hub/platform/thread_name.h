// Names the calling thread for debuggers and process viewers.
#pragma once

#include <string_view>

namespace vopa::platform {

// Linux keeps the first 15 bytes of the name; failures are ignored.
void name_this_thread(std::string_view name);

}  // namespace vopa::platform
