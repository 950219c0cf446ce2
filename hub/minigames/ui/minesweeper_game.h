// "Minenfeld": the window of the 8 × 8 minesweeper; left click opens, right click flags.
#pragma once

#include <array>

#include "hub/minigames/minesweeper_rules.h"
#include "hub/minigames/ui/board_window.h"

namespace vopa::minigames {

class CellButton;

class MinesweeperGame : public BoardGameWindow {
  public:
    MinesweeperGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const Minefield& field() const { return field_; }

  private:
    void open(int cell);
    void flag(int cell);
    void redraw();

    Minefield field_;
    std::array<CellButton*, Minefield::CELLS> cells_{};
};

}  // namespace vopa::minigames
