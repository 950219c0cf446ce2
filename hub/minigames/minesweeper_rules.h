// "Minenfeld": an 8 × 8 minesweeper with ten mines.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

class Minefield {
  public:
    static constexpr int SIZE = 8;
    static constexpr int CELLS = SIZE * SIZE;
    static constexpr int MINES = 10;
    static constexpr int SAFE_CELLS = CELLS - MINES;

    enum class State { playing, lost, won };

    // Ten mines on ten different random cells, laid before the first click (which can hit one).
    explicit Minefield(RandomSource& random);
    // Mines on the given cells (index = row × 8 + column; tests).
    explicit Minefield(const std::set<int>& mines);

    // Opens `cell`: a mine loses; otherwise the cell opens and, when it has no neighbouring mine, the
    // connected empty area and its numbered border open with it (flags there are cleared). Ignored on
    // a flagged or open cell and once the game is over. Answers the cells opened by this click.
    std::vector<int> open(int cell);
    // Puts a flag on or takes it off a closed cell; false when ignored (open cell, game over).
    bool toggle_flag(int cell);

    bool mine(int cell) const { return mines_[at(cell)]; }
    bool is_open(int cell) const { return open_[at(cell)]; }
    bool flagged(int cell) const { return flags_[at(cell)]; }
    // Mines among the up to eight neighbours.
    int neighbour_mines(int cell) const;
    int opened() const { return opened_; }
    State state() const { return state_; }
    // The information line: the prompt while the game goes on, then its outcome.
    Feedback line() const;

    static std::vector<int> neighbours(int cell);

  private:
    static std::size_t at(int cell) { return static_cast<std::size_t>(cell); }

    std::array<bool, CELLS> mines_{};
    std::array<bool, CELLS> open_{};
    std::array<bool, CELLS> flags_{};
    int opened_ = 0;
    State state_ = State::playing;
};

}  // namespace vopa::minigames
