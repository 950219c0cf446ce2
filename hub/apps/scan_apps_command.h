// The command-line app detection: every app the full detection finds, printed as JSON.
#pragma once

#include <ostream>

#include "hub/platform/platform.h"

namespace vopa::apps {

// Writes {"apps": [...]} (records in stored key order) to `out` and returns 0; on failure writes
// "App-Scan fehlgeschlagen: <error>" to `err` and returns 1.
int run_scan_apps_command(const platform::Platform& platform, std::ostream& out, std::ostream& err);

}  // namespace vopa::apps
