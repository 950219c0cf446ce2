// Puts the game library into the hub: the games and history pages, the first load and the process
// refresh cycle after the window is built, and the open play sessions written when it closes.
#pragma once

namespace vopa {
struct Composition;
}

namespace vopa::games {

void install_games_feature(Composition& composition);

}  // namespace vopa::games
