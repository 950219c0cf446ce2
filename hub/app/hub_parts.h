// The shared pieces the composition root makes before the units load, which the units hand to the
// features that need them. Features never look each other up; this is where they meet.
#pragma once

#include <memory>

#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/sessions/process_watch.h"

namespace vopa::games {
class GamesPage;
}
namespace vopa::web {
class WebFeature;
}
namespace vopa::phone {
class PhoneFeature;
}
namespace vopa::remote {
class RemoteFeature;
}

namespace vopa {

struct HubParts {
    sessions::ProcessWatch& process_watch;
    games::GameLibrary& game_library;
    // The apps library: the phone companion reads `published()` from its threads and starts and stops
    // apps through `launch`/`stop` on the window thread.
    apps::AppLibrary& app_library;
    // Set by the remote-screen unit; the phone server's routes and page read it while the hub runs.
    std::shared_ptr<remote::RemoteFeature> remote_screen = nullptr;
    // Set by the base units as they install their features, for the units after them.
    std::shared_ptr<games::GamesPage> games_page = nullptr;
    std::shared_ptr<web::WebFeature> web = nullptr;
    // Set by the phone server's unit: pairing, the tunnel and the remote screen build on it.
    std::shared_ptr<phone::PhoneFeature> phone = nullptr;
};

}  // namespace vopa
