#include "hub/minigames/tic_tac_toe_rules.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// "X O ." rows as one string of nine marks.
TicTacToeBoard board_of(std::string_view cells) {
    TicTacToeBoard board{};
    for (std::size_t i = 0; i < 9; ++i)
        board[i] = cells[i] == 'X' ? Mark::x : cells[i] == 'O' ? Mark::o : Mark::none;
    return board;
}

TEST(TicTacToeRules, FirstLineInTestOrderDecidesAndAFullBoardWithoutOneIsADraw) {
    const struct {
        const char* board;
        Outcome outcome;
    } cases[] = {
        {".........", Outcome::open},   {"XXX......", Outcome::x_wins}, {"...OOO...", Outcome::o_wins},
        {"X..X..X..", Outcome::x_wins}, {"..O..O..O", Outcome::o_wins}, {"X...X...X", Outcome::x_wins},
        {"..O.O.O..", Outcome::o_wins}, {"XOXXOOOXX", Outcome::draw},   {"XOXXOOOX.", Outcome::open},
        {"OOOXXX...", Outcome::o_wins},  // the rows come first: row 0 before row 1
        {"XXXOXOOXO", Outcome::x_wins},  // a line on a full board is a win, not a draw
    };
    for (const auto& row : cases)
        EXPECT_EQ(outcome_of(board_of(row.board)), row.outcome) << row.board;
}

TEST(TicTacToeRules, ComputerWinsBeforeItBlocksBeforeItTakesTheCentreBeforeChance) {
    const struct {
        const char* board;
        double chance;  // index among the empty cells, when it comes to chance
        int cell;
    } cases[] = {
        {"XX.......", 0, 2},  // block
        {"XX.OO....", 0, 5},  // own win over the block
        {"OO.XX.X..", 0, 2},  // both wins open: the lower cell
        {"X........", 0, 4},  // corner opening: the centre
        {"....X....", 0, 0},  // centre taken, nothing to win or block: chance
        {"....X....", 5, 6},  // ... the sixth empty cell
        {"X...O...X", 3, 5},  // no line open for X: chance
    };
    for (const auto& row : cases) {
        test::ScriptedRandom random({row.chance});
        EXPECT_EQ(computer_move(board_of(row.board), random), row.cell) << row.board;
    }
    test::ScriptedRandom random;
    EXPECT_EQ(computer_move(board_of("XOXXOOOXX"), random), std::nullopt);
}

// Walks every game the player can play, with every chance pick of the computer, and checks each
// computer move: it completes a line of its own whenever it can, otherwise closes the player's line.
TEST(TicTacToeRules, InEveryReachableGameTheComputerTakesAWinAndBlocksAThreat) {
    int positions = 0;
    std::function<void(TicTacToeBoard)> walk = [&](TicTacToeBoard board) {
        for (int x = 0; x < 9; ++x) {
            if (board[static_cast<std::size_t>(x)] != Mark::none) continue;
            TicTacToeBoard after_x = board;
            after_x[static_cast<std::size_t>(x)] = Mark::x;
            if (outcome_of(after_x) != Outcome::open) continue;
            int empty = 0;
            for (const Mark mark : after_x)
                empty += mark == Mark::none ? 1 : 0;
            for (int pick = 0; pick < empty; ++pick) {
                test::ScriptedRandom random({static_cast<double>(pick)});
                const auto answer = computer_move(after_x, random);
                ASSERT_TRUE(answer);
                ++positions;
                TicTacToeBoard after_o = after_x;
                after_o[static_cast<std::size_t>(*answer)] = Mark::o;
                bool could_win = false;
                bool x_threatens = false;
                for (int cell = 0; cell < 9; ++cell) {
                    if (after_x[static_cast<std::size_t>(cell)] != Mark::none) continue;
                    TicTacToeBoard trial = after_x;
                    trial[static_cast<std::size_t>(cell)] = Mark::o;
                    could_win = could_win || outcome_of(trial) == Outcome::o_wins;
                    trial[static_cast<std::size_t>(cell)] = Mark::x;
                    x_threatens = x_threatens || outcome_of(trial) == Outcome::x_wins;
                }
                if (could_win) {
                    ASSERT_EQ(outcome_of(after_o), Outcome::o_wins);
                } else if (x_threatens) {
                    // The blocked cell no longer wins for X.
                    TicTacToeBoard x_there = after_x;
                    x_there[static_cast<std::size_t>(*answer)] = Mark::x;
                    ASSERT_EQ(outcome_of(x_there), Outcome::x_wins);
                }
                if (outcome_of(after_o) == Outcome::open) walk(after_o);
            }
        }
    };
    walk(TicTacToeBoard{});
    EXPECT_GT(positions, 1000);
}

TEST(TicTacToeGame, GamesPlayedCellByCell) {
    const struct {
        const char* name;
        std::vector<int> moves;
        std::deque<double> chance;
        const char* board;
        Feedback line;
    } games[] = {
        {"draw: the computer does not move on the full board",
         {0, 8, 7, 2, 3},
         {0},
         "XOXXOOOXX",
         {"Unentschieden.", Tone::text}},
        {"computer wins rather than blocking", {0, 1, 3}, {}, "XXOXO.O..", {"Computer gewinnt.", Tone::text}},
        {"a fork beats the computer's chance move",
         {0, 8, 6, 7},
         {1},
         "X.OOO.XXX",
         {"Du gewinnst!", Tone::green}},
    };
    for (const auto& game : games) {
        test::ScriptedRandom random(game.chance);
        TicTacToe round(random);
        for (const int cell : game.moves)
            EXPECT_TRUE(round.play(cell)) << game.name << " cell " << cell;
        EXPECT_EQ(round.board(), board_of(game.board)) << game.name;
        EXPECT_EQ(round.line(), game.line) << game.name;
    }
}

TEST(TicTacToeGame, TakenCellsAndDecidedGamesIgnoreClicksAndNeuStartsOver) {
    test::ScriptedRandom random;
    TicTacToe round(random);
    EXPECT_EQ(round.line(), (Feedback{"Du bist X.", Tone::muted}));
    ASSERT_TRUE(round.play(0));
    EXPECT_EQ(round.last_answer(), 4);
    EXPECT_FALSE(round.play(0));
    EXPECT_FALSE(round.play(4));
    EXPECT_FALSE(round.play(9));

    round.play(1);  // O blocks at 2
    round.play(3);  // O wins at 6
    ASSERT_EQ(round.outcome(), Outcome::o_wins);
    const TicTacToeBoard decided = round.board();
    EXPECT_FALSE(round.play(8));
    EXPECT_EQ(round.board(), decided);

    round.reset();
    EXPECT_EQ(round.board(), TicTacToeBoard{});
    EXPECT_EQ(round.line(), (Feedback{"Du bist X.", Tone::muted}));
    EXPECT_TRUE(round.play(8));
}

}  // namespace
}  // namespace vopa::minigames
