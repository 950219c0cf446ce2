// "Minenfeld": the window of the 8 × 8 minesweeper; left click opens, right click flags.
#pragma once

#include <array>

#include "hub/minigames/minesweeper_rules.h"
#include "hub/minigames/ui/minigame_window.h"

class QLabel;

namespace vopa::minigames {

class CellButton;

class MinesweeperGame : public MiniGameWindow {
  public:
    MinesweeperGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const Minefield& field() const { return field_; }

  private:
    void open(int cell);
    void flag(int cell);
    void redraw();

    Minefield field_;
    std::array<CellButton*, Minefield::CELLS> cells_{};
    QLabel* line_ = nullptr;
};

}  // namespace vopa::minigames
