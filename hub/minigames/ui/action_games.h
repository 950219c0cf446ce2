// Puts the reflex and action games into the hub: the windows of the catalogue rows "Reaktionstest",
// "Vopa Snake" and "Vopa Fangen".
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::minigames {

class MiniGameSupport;

void install_action_games(Composition& composition, std::shared_ptr<MiniGameSupport> support);

}  // namespace vopa::minigames
