// Puts the game library into the hub: the games page and its sidebar actions, the first-run scan, the
// launchers when no scan found them, and the first load once the window is built.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::sessions {
class ProcessWatch;
}

namespace vopa::games {

class GameLibrary;
class GamePlayer;
class GamesPage;

// Returns the games page, which lives as long as the composition's hooks and shows what `player` did.
std::shared_ptr<GamesPage> install_games_feature(Composition& composition, GameLibrary& library,
                                                 sessions::ProcessWatch& watch, GamePlayer& player);

}  // namespace vopa::games
