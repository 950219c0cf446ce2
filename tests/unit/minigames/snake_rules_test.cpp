/*
 * Checks the snake rules on a 28 by 20 grid: the starting layout, steering, eating and growth,
 * walls and self-collision, the speed-up with score and the win on a full field. SnakeBoard takes
 * a random source for food placement. It can also take a snake, heading and food to stage a
 * position. Each step advances one cell and reports moved, ate, died or field_full.
 */
#include "hub/minigames/snake_rules.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

using Outcome = SnakeBoard::Outcome;
using Cells = std::deque<GridCell>;

TEST(SnakeBoard, StartsInTheMiddleHeadingRightWithFoodOffTheEdges) {
    test::ScriptedRandom random({0, 99});  // clamped into columns 1…26 and rows 1…18
    SnakeBoard board(random);
    // snake() lists the head first, with the body trailing to the left.
    EXPECT_EQ(board.snake(), (Cells{{14, 10}, {13, 10}, {12, 10}}));
    EXPECT_EQ(board.heading(), Heading::right);
    EXPECT_EQ(board.food(), (GridCell{1, 18}));
    EXPECT_EQ(board.line(), (Feedback{"Pfeiltasten • Punkte: 0", Tone::muted}));
    // At score 0 a step takes 110 ms.
    EXPECT_EQ(board.step_delay_ms(), 110);
}

// A steer that would reverse the heading of the last step is dropped, and any other steer replaces
// the pending heading. So after up, left is dropped and up stays, while after down, right wins
// because it is not a reverse.
TEST(SnakeBoard, OnlyTheLastKeyBeforeAStepCountsAndReversingTheLastStepIsIgnored) {
    const struct {
        std::vector<Heading> keys;
        Heading turned;
        GridCell head;
    } cases[] = {
        {{}, Heading::right, {15, 10}},
        {{Heading::left}, Heading::right, {15, 10}},
        {{Heading::up}, Heading::up, {14, 9}},
        {{Heading::up, Heading::down}, Heading::down, {14, 11}},
        {{Heading::up, Heading::left}, Heading::up, {14, 9}},
        {{Heading::down, Heading::right}, Heading::right, {15, 10}},
    };
    for (const auto& row : cases) {
        test::ScriptedRandom random({5, 5});
        SnakeBoard board(random);
        for (Heading key : row.keys)
            board.steer(key);
        EXPECT_EQ(board.step(), Outcome::moved);
        EXPECT_EQ(board.heading(), row.turned) << row.keys.size();
        EXPECT_EQ(board.snake().front(), row.head) << row.keys.size();
        EXPECT_EQ(board.snake().size(), 3u);
    }
    // After a step up, down is the reverse and right is allowed again.
    test::ScriptedRandom random({5, 5});
    SnakeBoard board(random);
    board.steer(Heading::up);
    board.step();
    // Down reverses the last step, which went up, so it is dropped and the head goes on to (14,
    // 8).
    board.steer(Heading::down);
    board.step();
    EXPECT_EQ(board.snake().front(), (GridCell{14, 8}));
    board.steer(Heading::right);
    board.step();
    EXPECT_EQ(board.snake().front(), (GridCell{15, 8}));
}

TEST(SnakeBoard, EatingGrowsByOneScoresAndPutsTheFoodOnAFreeCell) {
    // Food ahead of the head; the new food is the free cell the script picks (row by row).
    test::ScriptedRandom random({15, 10, 0, 556});
    SnakeBoard board(random);
    EXPECT_EQ(board.step(), Outcome::ate);
    EXPECT_EQ(board.snake(), (Cells{{15, 10}, {14, 10}, {13, 10}, {12, 10}}));
    EXPECT_EQ(board.score(), 1);
    EXPECT_EQ(board.food(), (GridCell{0, 0}));
    EXPECT_EQ(board.line(), (Feedback{"Pfeiltasten • Punkte: 1", Tone::muted}));
    EXPECT_EQ(board.step_delay_ms(), 108);

    // Without food the tail follows: the length stays.
    EXPECT_EQ(board.step(), Outcome::moved);
    EXPECT_EQ(board.snake(), (Cells{{16, 10}, {15, 10}, {14, 10}, {13, 10}}));

    // The last free cell of 560 - 5 is the bottom right corner.
    SnakeBoard second(random, {{3, 3}, {2, 3}, {1, 3}, {0, 3}}, Heading::right, {4, 3});
    EXPECT_EQ(second.step(), Outcome::ate);
    EXPECT_EQ(second.food(), (GridCell{27, 19}));
}

// A head at (14, 10) moving right reaches column 27 after 13 moves and dies on the 14th. A head
// already on row 19 or column 0 and heading out dies on its first step.
TEST(SnakeBoard, WallsAndTheSnakeItselfEndTheGame) {
    const struct {
        const char* name;
        Cells snake;
        Heading heading;
        std::vector<Heading> turns;  // one key before each step
        int steps_alive;
    } cases[] = {
        {"right wall", {{14, 10}, {13, 10}, {12, 10}}, Heading::right, {}, 13},
        {"top wall", {{3, 1}, {3, 2}, {3, 3}}, Heading::up, {}, 1},
        {"left wall", {{0, 5}, {1, 5}, {2, 5}}, Heading::left, {}, 0},
        {"bottom wall", {{7, 19}, {7, 18}, {7, 17}}, Heading::down, {}, 0},
        // Up, left, down runs into the cell the tail is just leaving.
        {"own tail",
         {{15, 10}, {14, 10}, {13, 10}, {12, 10}},
         Heading::right,
         {Heading::up, Heading::left, Heading::down},
         2},
        {"own body",
         {{5, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}},
         Heading::right,
         {Heading::down, Heading::left, Heading::up},
         2},
    };
    for (const auto& row : cases) {
        // No scripted values are needed, because none of these staged boards eats before dying.
        test::ScriptedRandom random;
        SnakeBoard board(random, row.snake, row.heading, {0, 0});
        int alive_steps = 0;
        for (std::size_t i = 0; i < 40; ++i) {
            if (i < row.turns.size()) board.steer(row.turns[i]);
            if (board.step() == Outcome::died) break;
            ++alive_steps;
        }
        EXPECT_EQ(alive_steps, row.steps_alive) << row.name;
        EXPECT_FALSE(board.alive()) << row.name;
        EXPECT_EQ(board.line(), (Feedback{"Spiel vorbei • 0 Punkte", Tone::red})) << row.name;
        // A dead snake stays where it died.
        const Cells dead = board.snake();
        EXPECT_EQ(board.step(), Outcome::died);
        EXPECT_EQ(board.snake(), dead) << row.name;
    }
}

// The delay is 110 ms minus 2 ms per point, floored at 55 ms: score 27 gives 56 and score 28
// reaches the floor.
TEST(SnakeBoard, StepsQuickenByTwoMillisecondsPerPointDownTo55) {
    const std::pair<int, int> cases[] = {{0, 110}, {1, 108}, {10, 90}, {27, 56},
                                         {28, 55}, {29, 55}, {500, 55}};
    for (const auto& [score, delay] : cases)
        EXPECT_EQ(SnakeBoard::step_delay_ms(score), delay) << score;
}

TEST(SnakeBoard, FillingTheWholeFieldWinsTheGame) {
    // The snake winds row by row through every cell but the last, which holds the food.
    std::vector<GridCell> path;
    // Even rows run left to right and odd rows run back, so the 20-row path ends at (0, 19).
    for (int row = 0; row < SnakeBoard::ROWS; ++row) {
        for (int i = 0; i < SnakeBoard::COLUMNS; ++i) {
            path.push_back({row % 2 == 0 ? i : SnakeBoard::COLUMNS - 1 - i, row});
        }
    }
    // The snake is the path reversed without its last cell: 559 cells with the head at (1, 19),
    // next to the food and heading left into it.
    Cells snake(path.rbegin() + 1, path.rend());
    test::ScriptedRandom random;
    SnakeBoard board(random, snake, Heading::left, path.back());
    // Eating the last free cell wins with the snake alive and 560 cells long. Further steps repeat
    // field_full without moving.
    EXPECT_EQ(board.step(), Outcome::field_full);
    EXPECT_TRUE(board.ended());
    EXPECT_TRUE(board.alive());
    EXPECT_EQ(board.snake().size(), 560u);
    EXPECT_EQ(board.line(), (Feedback{"Gewonnen! Das Feld ist voll • 1 Punkte", Tone::green}));
    EXPECT_EQ(board.step(), Outcome::field_full);
    EXPECT_EQ(board.snake().size(), 560u);
}

}  // namespace
}  // namespace vopa::minigames
