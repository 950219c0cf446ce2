// The command-line scan: launcher detection and a full game scan, printed as JSON, without a window.
#pragma once

#include <ostream>

#include "common/json.h"
#include "hub/platform/platform.h"

namespace vopa::games {

// Detects the launchers and scans with the given settings (an explicit command counts as permission
// to scan), then writes {"launchers": {...}, "games": [...]} (games in stored key order) to `out`
// and returns 0. When the scan fails, writes "Scan fehlgeschlagen: <error>" to `err` and returns 1.
// Uses the platform's environment and registry.
int run_scan_command(const platform::Platform& platform, const Json& settings, std::ostream& out,
                     std::ostream& err);

}  // namespace vopa::games
