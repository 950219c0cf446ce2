// Linux has no taskbar identity or DPI awareness to set per process; the window manager and Qt decide.
#include "hub/platform/process_identity.h"

namespace vopa::platform {

bool set_app_user_model_id(const std::string&) { return false; }
bool enable_dpi_awareness() { return false; }
void attach_parent_console() {}

}  // namespace vopa::platform
