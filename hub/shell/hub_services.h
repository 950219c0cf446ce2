// What the main window is built from: the platform, the data folder and settings, the composition of
// feature units, and the job that runs the first-run scan.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "hub/extensions/composition.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json.h"
#include "hub/foundation/settings.h"
#include "hub/net/service_hosts.h"
#include "hub/platform/platform.h"

namespace vopa {

// Launchers and game records (in their stored form) found by a scan.
struct ScanResult {
    Json launchers = Json::object();
    Json games = Json::array();
};

// Reports (percent, status text) while it works; throws with a readable message when the scan fails.
using ScanProgress = std::function<void(int percent, const std::string& text)>;
using ScanJob = std::function<ScanResult(const Json& settings, const ScanProgress& progress)>;

struct HubServices {
    platform::Platform& platform;
    DataFolder& folder;
    SettingsStore& settings_store;
    Composition& composition;
    std::filesystem::path program_folder;
    // Launcher detection and full game scan; empty when this build has no game library.
    ScanJob scan;
    // Launcher detection alone (used when the user allowed scanning but no first-run scan ran).
    std::function<Json()> detect_launchers;
    // Where the outside services are (redirected to local fakes in tests).
    net::ServiceHosts hosts;
};

}  // namespace vopa
