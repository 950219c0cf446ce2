/*
 * Implements 2048 on a 4 × 4 grid. slide_line compacts and merges one line towards index 0. slid
 * reads every row or column through an accessor that starts from the arrow's side, so that one
 * line function serves all four directions. move commits a changed grid, adds its points to the
 * score and drops in a new tile. can_move tries each direction on a copy.
 */
#include "hub/minigames/tiles_2048_rules.h"

#include <vector>

namespace vopa::minigames {

// [2, 2, 2, 0] gives [4, 2, 0, 0] with 4 gained. [2, 2, 4, 4] gives [4, 8, 0, 0] with 12 gained.
SlidResult slide_line(const TileLine& line) {
    std::vector<int> values;
    for (const int value : line) {
        if (value != 0) values.push_back(value);
    }
    // The line starts as zeros, so the cells left after the compacted tiles stay empty.
    SlidResult result{{0, 0, 0, 0}, 0};
    std::size_t out = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i + 1 < values.size() && values[i] == values[i + 1]) {
            result.line[out++] = values[i] * 2;
            result.gained += values[i] * 2;
            ++i;  // the walk continues after both tiles
        } else {
            result.line[out++] = values[i];
        }
    }
    return result;
}

std::string_view tile_colour(int value) {
    // The match is on exact values, and any unlisted value falls to the default.
    switch (value) {
        case 0:
            return {};
        case 2:
            return "#3b3651";
        case 4:
            return "#4b3b69";
        case 8:
            return "#66408f";
        case 16:
            return "#7c3aed";
        case 32:
            return "#8b5cf6";
        case 64:
            return "#a855f7";
        case 128:
            return "#c026d3";
        case 256:
            return "#db2777";
        case 512:
            return "#e11d48";
        case 1024:
            return "#f97316";
        default:
            return "#f59e0b";  // 2048 and beyond
    }
}

Tiles2048::Tiles2048(RandomSource& random) : random_(random) {
    // Each call picks among the cells that are still empty, so the two starting tiles land on
    // different cells.
    add_tile();
    add_tile();
}

Tiles2048::Tiles2048(RandomSource& random, const TileGrid& grid) : random_(random), grid_(grid) {}

TileGrid Tiles2048::slid(Slide direction, int* gained) const {
    TileGrid source = grid_;
    TileGrid result{};
    for (std::size_t n = 0; n < 4; ++n) {
        // Read line n from the arrow's side inwards, slide it, and write it back the same way.
        auto cell = [&](TileGrid& grid, std::size_t k) -> int& {
            switch (direction) {
                case Slide::left:
                    return grid[n][k];
                case Slide::right:
                    return grid[n][3 - k];
                case Slide::up:
                    return grid[k][n];
                case Slide::down:
                    break;
            }
            return grid[3 - k][n];
        };
        TileLine line{};
        for (std::size_t k = 0; k < 4; ++k)
            line[k] = cell(source, k);
        const SlidResult moved = slide_line(line);
        for (std::size_t k = 0; k < 4; ++k)
            cell(result, k) = moved.line[k];
        // The gain is added to *gained, so the caller must start it at zero. nullptr skips the
        // score.
        if (gained != nullptr) *gained += moved.gained;
    }
    return result;
}

bool Tiles2048::move(Slide direction) {
    int gained = 0;
    const TileGrid next = slid(direction, &gained);
    // An unchanged grid leaves both the score and the tiles untouched.
    if (next == grid_) return false;
    grid_ = next;
    score_ += gained;
    add_tile();
    return true;
}

bool Tiles2048::can_move() const {
    for (const Slide direction : {Slide::left, Slide::right, Slide::up, Slide::down}) {
        // The scan stops at the first direction that would change the grid.
        if (slid(direction, nullptr) != grid_) return true;
    }
    return false;
}

void Tiles2048::add_tile() {
    std::vector<std::pair<std::size_t, std::size_t>> empty;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            if (grid_[row][column] == 0) empty.emplace_back(row, column);
        }
    }
    if (empty.empty()) return;
    const auto [row, column] =
        empty[static_cast<std::size_t>(random_.uniform(0, static_cast<int>(empty.size()) - 1))];
    // A value below FOUR_CHANCE places a 4, and anything else places a 2.
    grid_[row][column] = random_.uniform_real(0.0, 1.0) < FOUR_CHANCE ? 4 : 2;
}

}  // namespace vopa::minigames
