/*
 * Tests the 2048 rules. slide_line merges one row towards index 0, and Tiles2048 applies it in
 * four directions. Tiles2048 adds one tile only after a move that changed the grid, reports a
 * stuck board and keeps the score. tile_colour maps tile values to colours. ScriptedRandom feeds a
 * new tile's values in order: first an index among the empty cells, then a probability compared
 * with the chance of a 4.
 */
#include "hub/minigames/tiles_2048_rules.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// Counts the non-zero cells, used to check that a fresh game holds exactly two tiles.
int tiles_on(const TileGrid& grid) {
    int count = 0;
    for (const TileLine& row : grid) {
        for (const int value : row)
            count += value != 0 ? 1 : 0;
    }
    return count;
}

// A merged tile cannot merge again in the same slide, and pairs are taken from index 0 outward.
// For example, {2,2,2,0} merges the first two 2s into 4 and moves the third 2 to index 1, which
// gains 4.
TEST(Tiles2048Rules, LinesMergeOncePerTileTowardsIndexZero) {
    const struct {
        TileLine before;
        TileLine after;
        int gained;
    } cases[] = {
        {{2, 2, 2, 2}, {4, 4, 0, 0}, 8},
        {{4, 4, 8, 0}, {8, 8, 0, 0}, 8},  // no chained merge
        {{2, 0, 2, 0}, {4, 0, 0, 0}, 4},
        {{0, 0, 0, 2}, {2, 0, 0, 0}, 0},  // gaps close
        {{2, 2, 2, 0}, {4, 2, 0, 0}, 4},
        {{8, 0, 8, 8}, {16, 8, 0, 0}, 16},  // the near pair merges
        {{2, 4, 2, 4}, {2, 4, 2, 4}, 0},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {{1024, 1024, 4, 4}, {2048, 8, 0, 0}, 2056},
    };
    for (const auto& row : cases) {
        // gained is the sum of the tiles created by merges: {1024,1024,4,4} gives 2048 + 8 = 2056.
        const SlidResult result = slide_line(row.before);
        EXPECT_EQ(result.line, row.after) << row.before[0] << ' ' << row.before[1] << ' ' << row.before[2];
        EXPECT_EQ(result.gained, row.gained);
    }
}

TEST(Tiles2048Rules, EachArrowSlidesTowardsItsSideAndAddsOneTileWhenTheBoardChanged) {
    // Going up or down, column 0 holds a 2 and a 4 that do not match, so they only close the gap.
    // Columns 1 to 3 each hold a single 2.
    const TileGrid start = {{{2, 2, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}}};
    const struct {
        Slide direction;
        TileGrid moved;  // before the new tile
    } cases[] = {
        {Slide::left, {{{4, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}}}},
        {Slide::right, {{{0, 0, 4, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}}}},
        {Slide::up, {{{2, 2, 2, 2}, {4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        {Slide::down, {{{0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}, {4, 2, 2, 2}}}},
    };
    for (const auto& row : cases) {
        // The new tile: the last empty cell (index 99 is clamped), a 2 (0.5 is above the 4's chance).
        test::ScriptedRandom random({99, 0.5});
        Tiles2048 game(random, start);
        ASSERT_TRUE(game.move(row.direction));
        TileGrid expected = row.moved;
        // Walking from cell 15 down in row-major order finds the last empty cell, which is where
        // the clamped index puts the 2.
        for (int cell = 15; cell >= 0; --cell) {
            int& value = expected[static_cast<std::size_t>(cell / 4)][static_cast<std::size_t>(cell % 4)];
            if (value == 0) {
                value = 2;
                break;
            }
        }
        EXPECT_EQ(game.grid(), expected) << static_cast<int>(row.direction);
    }
    // Sliding left merges two pairs of 2s, and each makes a 4, so the score is 4 + 4 = 8.
    test::ScriptedRandom random({0, 0.5});
    Tiles2048 game(random, start);
    game.move(Slide::left);
    EXPECT_EQ(game.score(), 8);
}

TEST(Tiles2048Rules, AMoveAgainstTheWallChangesNothingAndAddsNoTile) {
    test::ScriptedRandom random({0, 0.5});
    Tiles2048 game(random, {{{2, 4, 0, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    const TileGrid before = game.grid();
    // Nothing moves left or up in this grid, so both calls return false, no tile is placed and the
    // score stays 0. can_move is still true because right and down would move tiles.
    EXPECT_FALSE(game.move(Slide::left));
    EXPECT_FALSE(game.move(Slide::up));
    EXPECT_EQ(game.grid(), before);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.can_move());
}

TEST(Tiles2048Rules, AFullBoardWithoutEqualNeighboursIsStuck) {
    test::ScriptedRandom random;
    // A checkerboard of 2s and 4s has no empty cell and no equal neighbours, so every direction is
    // refused.
    Tiles2048 game(random, {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
    EXPECT_FALSE(game.can_move());
    for (const Slide direction : {Slide::left, Slide::right, Slide::up, Slide::down})
        EXPECT_FALSE(game.move(direction));

    // One equal pair anywhere is still a move.
    Tiles2048 open_game(random, {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 4}}});
    // The adjacent 4s in the last row are enough for can_move.
    EXPECT_TRUE(open_game.can_move());
}

TEST(Tiles2048Rules, TheGameStartsWithTwoTilesAndNewTilesAreFoursOneTimeInTen) {
    // The values are used in pairs, one pair per starting tile. (0, 0.05) puts a 4 in the first
    // empty cell. (14, 0.5) puts a 2 in the 15th of the 15 cells left, which is [3][3].
    test::ScriptedRandom random({0, 0.05, 14, 0.5});
    const Tiles2048 game(random);
    EXPECT_EQ(game.grid()[0][0], 4);  // first empty cell, chance 0.05 < 0.1
    EXPECT_EQ(game.grid()[3][3], 2);  // the 15th of the remaining empty cells
    EXPECT_EQ(tiles_on(game.grid()), 2);

    SystemRandom system;
    int fours = 0;
    // 5000 games with two tiles each make 10000 tiles, and about 1000 of them should be fours at
    // one in ten.
    constexpr int GAMES = 5000;
    for (int i = 0; i < GAMES; ++i) {
        const Tiles2048 fresh(system);
        ASSERT_EQ(tiles_on(fresh.grid()), 2);
        for (const TileLine& row : fresh.grid()) {
            for (const int value : row)
                fours += value == 4 ? 1 : 0;
        }
    }
    // 10000 tiles, about 1000 fours; the bounds are far outside chance.
    EXPECT_GT(fours, 700);
    EXPECT_LT(fours, 1300);
}

TEST(Tiles2048Rules, TileColoursByValue) {
    // Value 0 has no colour. Values above 2048 reuse the colour of 2048.
    EXPECT_EQ(tile_colour(0), "");
    EXPECT_EQ(tile_colour(2), "#3b3651");
    EXPECT_EQ(tile_colour(1024), "#f97316");
    EXPECT_EQ(tile_colour(2048), "#f59e0b");
    EXPECT_EQ(tile_colour(8192), "#f59e0b");
}

}  // namespace
}  // namespace vopa::minigames
