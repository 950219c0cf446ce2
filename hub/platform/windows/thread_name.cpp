// Thread names through SetThreadDescription.
#include <windows.h>

#include "hub/platform/thread_name.h"
#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

void name_this_thread(std::string_view name) {
    SetThreadDescription(GetCurrentThread(), to_wide(name).c_str());
}

}  // namespace vopa::platform
