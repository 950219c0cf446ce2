// Per-process shell identity on Windows: the taskbar's AppUserModelID and per-monitor DPI awareness.
// Called by the program's entry point before any window exists; other systems have nothing to set.
#pragma once

#include <string>

namespace vopa::platform {

// Groups the process's windows in the taskbar under `app_id` (e.g. "Vopa.GameHub"); false on failure.
bool set_app_user_model_id(const std::string& app_id);
// Per-monitor DPI awareness version 2 where the system has it, else system DPI awareness.
bool enable_dpi_awareness();
// A window program (the Windows hub) started from a console writes its support commands' answers there:
// standard output and error go to the parent's console unless they already lead to a file or pipe.
void attach_parent_console();

}  // namespace vopa::platform
