// The shared pieces the composition root makes before the units load, which the units hand to the
// features that need them. Features never look each other up; this is where they meet.
#pragma once

#include <memory>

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

namespace vopa {

struct HubParts {
    sessions::ProcessWatch& process_watch;
    games::GameLibrary& game_library;
    // Set by the base units as they install their features, for the units after them.
    std::shared_ptr<games::GamesPage> games_page = nullptr;
    std::shared_ptr<web::WebFeature> web = nullptr;
    // Set by the phone server's unit: pairing, the tunnel and the remote screen build on it.
    std::shared_ptr<phone::PhoneFeature> phone = nullptr;
};

}  // namespace vopa
