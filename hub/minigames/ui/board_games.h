// Puts the board and puzzle games into the catalogue: Tic Tac Toe, Memory, Minenfeld, 2048, Simon,
// Farbblitz and Mathe Blitz.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::minigames {

class MiniGameSupport;

// Gives the seven catalogue rows their windows.
void install_board_games(Composition& composition, std::shared_ptr<MiniGameSupport> support);

}  // namespace vopa::minigames
