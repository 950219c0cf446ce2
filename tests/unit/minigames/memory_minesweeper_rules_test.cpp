/*
 * Checks the rules of the memory card game and the 8×8 minefield through their public calls. Fixed
 * layouts pin exact cases, and SystemRandom checks properties that must hold on every deal. Memory
 * is built from a random source or a fixed symbol layout and driven by turn(card, seconds) and
 * settle(seconds), so the tests step the clock by hand. Minefield is built from a mine set or a
 * random source; open returns the cells it opened, while state and line report the result.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hub/minigames/memory_rules.h"
#include "hub/minigames/minesweeper_rules.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// Cards 2k and 2k + 1 form pair k.
constexpr std::array<int, Memory::CARDS> PAIRS_SIDE_BY_SIDE = {0, 0, 1, 1, 2, 2, 3, 3,
                                                               4, 4, 5, 5, 6, 6, 7, 7};

// Twenty fresh deals must each use exactly eight distinct symbols, every one on two cards. A
// shuffle that drops or triples a symbol fails on some deal.
TEST(MemoryRules, TheShuffleHoldsEverySymbolTwice) {
    for (int deal = 0; deal < 20; ++deal) {
        SystemRandom random;
        Memory memory(random);
        std::map<std::string_view, int> counts;
        for (int card = 0; card < Memory::CARDS; ++card)
            ++counts[memory.symbol(card)];
        ASSERT_EQ(counts.size(), 8u);
        for (const auto& [symbol, count] : counts)
            ASSERT_EQ(count, 2) << symbol;
    }
}

// With side-by-side pairs, cards 0 and 2 never match. The miss counts as a move and locks the
// board, and turns made while locked are ignored and flip nothing.
TEST(MemoryRules, AMissLocksUntilItTurnsBackAfter650Milliseconds) {
    Memory memory(PAIRS_SIDE_BY_SIDE);
    EXPECT_EQ(memory.turn(0, 10.0), Memory::Turn::first);
    EXPECT_EQ(memory.turn(0, 10.1), Memory::Turn::ignored);  // already face up
    EXPECT_EQ(memory.turn(2, 10.2), Memory::Turn::miss);
    EXPECT_EQ(memory.moves(), 1);
    EXPECT_TRUE(memory.locked());
    EXPECT_EQ(memory.turn(4, 10.3), Memory::Turn::ignored);  // a third card while two are up
    EXPECT_FALSE(memory.face_up(4));
    // The miss came at 10.2 s, so the turn-back is due at 10.85 s; 10.84 is just short and leaves
    // both faces up.
    EXPECT_FALSE(memory.settle(10.84));
    EXPECT_TRUE(memory.face_up(0) && memory.face_up(2));

    // Under load the turn-back may come late; it still happens once.
    EXPECT_TRUE(memory.settle(12.0));
    // The repeat settle returns false and changes nothing. The line counts the miss as a move but
    // shows no pair.
    EXPECT_FALSE(memory.settle(12.5));
    EXPECT_FALSE(memory.locked());
    EXPECT_FALSE(memory.face_up(0) || memory.face_up(2));
    EXPECT_EQ(memory.line(), (Feedback{"0/8 Paare • 1 Züge", Tone::muted}));
}

// A pair counts one move and stays face up, and matched cards ignore further turns. Turning 2k and
// then 2k + 1 for the other seven pairs makes eight moves in all and switches the line to the
// green finish message.
TEST(MemoryRules, PairsStayUpAndTheLastOfEightMovesCompletesTheGame) {
    Memory memory(PAIRS_SIDE_BY_SIDE);
    EXPECT_EQ(memory.line(), (Feedback{"Finde alle 8 Paare.", Tone::muted}));
    EXPECT_EQ(memory.turn(1, 0), Memory::Turn::first);
    EXPECT_EQ(memory.turn(0, 0), Memory::Turn::pair);
    EXPECT_EQ(memory.line(), (Feedback{"1/8 Paare • 1 Züge", Tone::muted}));
    EXPECT_EQ(memory.turn(0, 0), Memory::Turn::ignored);  // matched
    EXPECT_TRUE(memory.matched(0) && memory.matched(1));
    for (int pair = 1; pair < 8; ++pair) {
        ASSERT_EQ(memory.turn(2 * pair, 0), Memory::Turn::first);
        ASSERT_EQ(memory.turn(2 * pair + 1, 0), Memory::Turn::pair);
    }
    EXPECT_TRUE(memory.complete());
    EXPECT_EQ(memory.moves(), 8);
    EXPECT_EQ(memory.line(), (Feedback{"Geschafft in 8 Zügen!", Tone::green}));
}

// Mines in column 3 from top to bottom, and in the corners 7 and 63.
const std::set<int> WALL = {3, 11, 19, 27, 35, 43, 51, 59, 7, 63};

// Each row gives a cell, the mines around it and its neighbour count: 3 at a corner, 5 on an edge,
// 8 inside. Cell 10 (row 1, column 2) touches wall mines 3, 11 and 19, while cell 6 touches only
// corner mine 7.
TEST(MinefieldRules, NeighbourCountsAtCornersEdgesAndInside) {
    const Minefield field(WALL);
    const struct {
        int cell;
        int mines;
        std::size_t neighbours;
    } cases[] = {{0, 0, 3}, {2, 2, 5}, {10, 3, 8}, {6, 1, 5}, {62, 1, 5}, {4, 2, 5}, {12, 3, 8}, {56, 0, 3}};
    for (const auto& row : cases) {
        EXPECT_EQ(field.neighbour_mines(row.cell), row.mines) << row.cell;
        EXPECT_EQ(Minefield::neighbours(row.cell).size(), row.neighbours) << row.cell;
    }
}

// Columns 0 and 1 have no adjacent mines, so the fill from cell 0 spreads through them. It also
// opens column 2, whose cells border the wall and carry numbers, but goes no further: 3 columns of
// 8 give 24 cells.
TEST(MinefieldRules, FloodFillOpensTheEmptyAreaAndStopsAtItsNumberedBorder) {
    Minefield field(WALL);
    ASSERT_TRUE(field.toggle_flag(8));  // a flag inside the area is opened by the fill
    const std::vector<int> opened = field.open(0);
    EXPECT_EQ(opened.size(), 24u);
    for (int cell = 0; cell < Minefield::CELLS; ++cell) {
        const bool left_of_wall = cell % 8 < 3;
        EXPECT_EQ(field.is_open(cell), left_of_wall) << cell;
    }
    EXPECT_FALSE(field.flagged(8));
    EXPECT_EQ(field.opened(), 24);
    EXPECT_EQ(field.state(), Minefield::State::playing);

    // A numbered cell opens alone.
    EXPECT_EQ(field.open(4), std::vector<int>{4});
    EXPECT_TRUE(field.open(4).empty());  // already open
}

// toggle_flag returns whether the flag changed. It gives false on an open cell and true each time
// a closed cell is flagged or unflagged.
TEST(MinefieldRules, FlagsToggleOnClosedCellsAndKeepTheirCellShut) {
    Minefield field(WALL);
    field.open(4);
    EXPECT_FALSE(field.toggle_flag(4));  // open
    EXPECT_TRUE(field.toggle_flag(3));
    EXPECT_TRUE(field.open(3).empty());  // flagged mine: no boom
    EXPECT_EQ(field.state(), Minefield::State::playing);
    EXPECT_TRUE(field.toggle_flag(3));
    EXPECT_FALSE(field.flagged(3));
}

// Opening mine 27 loses at once and returns no opened cells. Afterwards both opening and flagging
// are refused.
TEST(MinefieldRules, TheFirstClickCanHitAMineAndEndsTheGame) {
    Minefield field(WALL);
    EXPECT_TRUE(field.open(27).empty());
    EXPECT_EQ(field.state(), Minefield::State::lost);
    EXPECT_EQ(field.line(), (Feedback{"Boom! Mine getroffen.", Tone::red}));
    EXPECT_TRUE(field.open(0).empty());
    EXPECT_FALSE(field.toggle_flag(0));
}

TEST(MinefieldRules, OpeningAll54SafeCellsWinsAndEndsTheGame) {
    // Mines on the bottom row and the two cells above its right end: one click clears the rest.
    Minefield field(std::set<int>{54, 55, 56, 57, 58, 59, 60, 61, 62, 63});
    // 64 cells minus 10 mines leaves 54 safe ones, all reachable from cell 0, so this single open
    // returns every one of them and wins.
    EXPECT_EQ(field.open(0).size(), 54u);
    EXPECT_EQ(field.state(), Minefield::State::won);
    EXPECT_EQ(field.line(), (Feedback{"Alle sicheren Felder gefunden!", Tone::green}));
    EXPECT_TRUE(field.open(63).empty());  // a won field cannot be lost afterwards
    EXPECT_EQ(field.state(), Minefield::State::won);
}

// The scripted source makes exactly cells 0 to 9 mines, so ten draws land on ten distinct cells.
// Fifty random fields must each hold exactly ten mines as well.
TEST(MinefieldRules, TenMinesOnTenDifferentCells) {
    test::ScriptedRandom first_free;  // always the first free cell: 0 to 9
    const Minefield scripted(first_free);
    for (int cell = 0; cell < Minefield::CELLS; ++cell)
        EXPECT_EQ(scripted.mine(cell), cell < 10) << cell;
    for (int round = 0; round < 50; ++round) {
        SystemRandom random;
        const Minefield field(random);
        int mines = 0;
        for (int cell = 0; cell < Minefield::CELLS; ++cell)
            mines += field.mine(cell) ? 1 : 0;
        ASSERT_EQ(mines, 10);
    }
}

}  // namespace
}  // namespace vopa::minigames
