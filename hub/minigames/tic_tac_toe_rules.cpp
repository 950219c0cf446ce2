/*
 * Implements tic tac toe for a player's X against a computer's O. The eight winning lines are kept
 * as index triples, and outcome_of scans them and then looks for empty cells. computer_move tries,
 * in order, an O win, a block of X, the centre, and then a random empty cell. TicTacToe::play
 * places X and answers with O only while the game is still open.
 */
#include "hub/minigames/tic_tac_toe_rules.h"

#include <string>
#include <vector>

#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {
namespace {

// The triples use indices row × 3 + column: three rows, three columns and two diagonals.
constexpr std::array<std::array<int, 3>, 8> LINES = {{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},  // rows
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},  // columns
    {0, 4, 8},
    {2, 4, 6},  // diagonals
}};
constexpr int CENTRE = 4;

// Whether `mark` on the empty `cell` completes one of its lines.
bool completes_line(TicTacToeBoard board, int cell, Mark mark) {
    // The board arrives by value, so the trial mark never reaches the caller's board.
    board[static_cast<std::size_t>(cell)] = mark;
    for (const auto& line : LINES) {
        bool held = true;
        bool through_cell = false;
        for (const int index : line) {
            held = held && board[static_cast<std::size_t>(index)] == mark;
            // A line counts only if it passes through the tried cell, so a line already held
            // elsewhere does not select this cell.
            through_cell = through_cell || index == cell;
        }
        if (held && through_cell) return true;
    }
    return false;
}

std::optional<int> first_completing(const TicTacToeBoard& board, Mark mark) {
    // Cells are tried from 0 upwards, so the lowest completing cell wins.
    for (int cell = 0; cell < 9; ++cell) {
        if (board[static_cast<std::size_t>(cell)] == Mark::none && completes_line(board, cell, mark))
            return cell;
    }
    return std::nullopt;
}

}  // namespace

Outcome outcome_of(const TicTacToeBoard& board) {
    for (const auto& line : LINES) {
        const Mark first = board[static_cast<std::size_t>(line[0])];
        if (first != Mark::none && board[static_cast<std::size_t>(line[1])] == first &&
            board[static_cast<std::size_t>(line[2])] == first) {
            // Lines are checked in table order, and the first fully held line decides the outcome.
            return first == Mark::x ? Outcome::x_wins : Outcome::o_wins;
        }
    }
    for (const Mark mark : board) {
        if (mark == Mark::none) return Outcome::open;
    }
    return Outcome::draw;
}

std::optional<int> computer_move(const TicTacToeBoard& board, RandomSource& random) {
    // A win comes before a block. With O on 3 and 4 and X on 0 and 1, O takes 5 instead of 2.
    if (const auto win = first_completing(board, Mark::o)) return win;
    if (const auto block = first_completing(board, Mark::x)) return block;
    if (board[CENTRE] == Mark::none) return CENTRE;
    std::vector<int> empty;
    for (int cell = 0; cell < 9; ++cell) {
        if (board[static_cast<std::size_t>(cell)] == Mark::none) empty.push_back(cell);
    }
    // This list is empty only on a full board, because a free centre was already returned.
    if (empty.empty()) return std::nullopt;
    return empty[static_cast<std::size_t>(random.uniform(0, static_cast<int>(empty.size()) - 1))];
}

bool TicTacToe::play(int cell) {
    if (cell < 0 || cell >= 9 || board_[static_cast<std::size_t>(cell)] != Mark::none ||
        outcome() != Outcome::open) {
        return false;
    }
    // The answer is cleared first, so it stays empty when X's move decides the game.
    last_answer_.reset();
    board_[static_cast<std::size_t>(cell)] = Mark::x;
    // If X wins or fills the board, the computer does not move.
    if (outcome() != Outcome::open) return true;
    last_answer_ = computer_move(board_, random_);
    if (last_answer_) board_[static_cast<std::size_t>(*last_answer_)] = Mark::o;
    return true;
}

void TicTacToe::reset() {
    // Only the board and the last answer are reset; the random source is kept.
    board_.fill(Mark::none);
    last_answer_.reset();
}

Feedback TicTacToe::line() const {
    switch (outcome()) {
        case Outcome::x_wins:
            return {translated(texts::PLAYER_WINS), Tone::green};
        case Outcome::o_wins:
            // A computer win is shown in the plain text tone; only a player win is green.
            return {translated(texts::COMPUTER_WINS), Tone::text};
        case Outcome::draw:
            return {translated(texts::DRAW), Tone::text};
        case Outcome::open:
            break;
    }
    return {translated(texts::YOU_ARE_X), Tone::muted};
}

}  // namespace vopa::minigames
