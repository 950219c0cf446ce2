// Puts the mini-games into the hub: the window support they share and the windows of the catalogue
// rows this library brings.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::sessions {
class History;
}

namespace vopa::minigames {

class MiniGameSupport;

// The support every game window of the hub is made with (the history and the system's randomness).
std::shared_ptr<MiniGameSupport> make_minigame_support(sessions::History& history);

// The thirteen rows of the mini-game catalogue, in display order, each still without its window.
void add_minigame_catalogue(Composition& composition);

// Gives the catalogue row "Zahlenjagd" its window.
void install_minigames_feature(Composition& composition, std::shared_ptr<MiniGameSupport> support);

}  // namespace vopa::minigames
