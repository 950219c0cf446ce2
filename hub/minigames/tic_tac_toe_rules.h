// "Tic Tac Toe": the player's X against the computer's O on a 3 × 3 board.
#pragma once

#include <array>
#include <optional>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

enum class Mark { none, x, o };
enum class Outcome { open, x_wins, o_wins, draw };

// Cell index = row × 3 + column.
using TicTacToeBoard = std::array<Mark, 9>;

// The first line (rows, then columns, then diagonals) held by one mark wins; a full board without one
// is a draw.
Outcome outcome_of(const TicTacToeBoard& board);

// The computer's cell, considered in ascending order: a win for O, else a block of X, else the
// centre, else a random empty cell. None on a full board.
std::optional<int> computer_move(const TicTacToeBoard& board, RandomSource& random);

class TicTacToe {
  public:
    explicit TicTacToe(RandomSource& random) : random_(random) {}

    // The player's X on `cell` and, when that does not decide the game, the computer's answer.
    // False (and nothing changes) when the cell is taken or the game is decided.
    bool play(int cell);
    // Empties the board; the player moves first again.
    void reset();

    const TicTacToeBoard& board() const { return board_; }
    Outcome outcome() const { return outcome_of(board_); }
    // The cell of the computer's last answer, none when it did not move.
    std::optional<int> last_answer() const { return last_answer_; }
    Feedback line() const;

  private:
    RandomSource& random_;
    TicTacToeBoard board_{};
    std::optional<int> last_answer_;
};

}  // namespace vopa::minigames
