// "Tic Tac Toe": the window of the game against the computer.
#pragma once

#include <array>

#include "hub/minigames/tic_tac_toe_rules.h"
#include "hub/minigames/ui/board_window.h"

class QPushButton;

namespace vopa::minigames {

class TicTacToeGame : public BoardGameWindow {
  public:
    TicTacToeGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const TicTacToe& round() const { return round_; }

  private:
    void press(int cell);
    void new_game();
    void redraw();

    TicTacToe round_;
    std::array<QPushButton*, 9> cells_{};
};

}  // namespace vopa::minigames
