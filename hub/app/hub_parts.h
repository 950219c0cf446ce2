// The shared pieces the composition root makes before the units load, which the units hand to the
// features that need them. Features never look each other up; this is where they meet.
#pragma once

#include <memory>

#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/sessions/process_watch.h"

namespace vopa {

namespace remote {
class RemoteFeature;
}

struct HubParts {
    sessions::ProcessWatch& process_watch;
    games::GameLibrary& game_library;
    // The apps library: the phone companion reads `published()` from its threads and starts and stops
    // apps through `launch`/`stop` on the window thread.
    apps::AppLibrary& app_library;
    // Set by the remote-screen unit; the phone server's routes and page read it while the hub runs.
    std::shared_ptr<remote::RemoteFeature> remote_screen = nullptr;
};

}  // namespace vopa
