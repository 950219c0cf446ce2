// "2048": slide and merge numbered tiles on a 4 × 4 board.
#pragma once

#include <array>
#include <string_view>

#include "hub/minigames/random_source.h"

namespace vopa::minigames {

using TileLine = std::array<int, 4>;
using TileGrid = std::array<TileLine, 4>;  // [row][column], 0 = empty

enum class Slide { left, right, up, down };

struct SlidResult {
    TileLine line;
    int gained = 0;  // the sum of the merged tiles
};

// Compacts one line towards index 0: equal neighbours (after dropping the gaps) merge into their sum,
// a merged tile does not merge again in the same move.
SlidResult slide_line(const TileLine& line);

// Background of a tile: "#rrggbb" for values from 2 up, empty for 0 (the board's cell colour).
std::string_view tile_colour(int value);

class Tiles2048 {
  public:
    // Probability that a new tile is a 4 rather than a 2.
    static constexpr double FOUR_CHANCE = 0.1;

    // A board with two new tiles.
    explicit Tiles2048(RandomSource& random);
    // A given board (tests); no tiles are added.
    Tiles2048(RandomSource& random, const TileGrid& grid);

    // Moves every line towards `direction`; when the board changed, adds one new tile. False (and no
    // tile) when nothing moved.
    bool move(Slide direction);
    // Whether any move would still change the board; when none does the game just stands still.
    bool can_move() const;

    const TileGrid& grid() const { return grid_; }
    int score() const { return score_; }

  private:
    // A 4 (probability 0.1) or a 2 on a random empty cell; nothing on a full board.
    void add_tile();
    TileGrid slid(Slide direction, int* gained) const;

    RandomSource& random_;
    TileGrid grid_{};
    int score_ = 0;
};

}  // namespace vopa::minigames
