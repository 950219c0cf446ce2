// What the main window is built from: the platform, the data folder and settings, the composition of
// feature units, the window-thread queue, the outside services' addresses and the dialogs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/json.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/settings.h"
#include "hub/foundation/window_queue.h"
#include "hub/net/service_hosts.h"
#include "hub/platform/platform.h"
#include "hub/shell/dialogs.h"

namespace vopa {

struct HubServices {
    platform::Platform& platform;
    DataFolder& folder;
    SettingsStore& settings_store;
    Composition& composition;
    std::filesystem::path program_folder;
    // The hand-over from worker threads to the window thread.
    SharedWindowQueue window;
    // Where the outside services are (redirected to local fakes in tests).
    net::ServiceHosts hosts;
    // The boxes and pickers every feature asks and tells through (a recording stand-in in tests).
    std::shared_ptr<Dialogs> dialogs = message_box_dialogs();
};

}  // namespace vopa
