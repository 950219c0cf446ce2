/*
 * Lays ten mines on the 8 × 8 grid and plays it: open reveals cells by flood fill and toggle_flag
 * marks closed cells. Both refuse to act once state_ leaves playing. A cell index is row × 8 +
 * column, and mines_, open_ and flags_ are parallel per-cell arrays. opened_ counts open cells, so
 * the win test needs no scan.
 */
#include "hub/minigames/minesweeper_rules.h"

#include <string>

#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {

Minefield::Minefield(RandomSource& random) {
    // Draw from the cells still free, so the ten mines land on ten different cells.
    std::vector<int> free_cells;
    for (int cell = 0; cell < CELLS; ++cell)
        free_cells.push_back(cell);
    for (int laid = 0; laid < MINES; ++laid) {
        const auto pick =
            static_cast<std::size_t>(random.uniform(0, static_cast<int>(free_cells.size()) - 1));
        mines_[at(free_cells[pick])] = true;
        // Erasing the drawn entry shrinks the pool, so the next draw's range is one smaller and
        // cannot pick the same cell again.
        free_cells.erase(free_cells.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

Minefield::Minefield(const std::set<int>& mines) {
    for (const int cell : mines) {
        // Cells outside 0 to 63 are skipped, and the mine count is whatever the set holds, not
        // necessarily ten.
        if (cell >= 0 && cell < CELLS) mines_[at(cell)] = true;
    }
}

std::vector<int> Minefield::neighbours(int cell) {
    std::vector<int> around;
    const int row = cell / SIZE;
    const int column = cell % SIZE;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = column + dc;
            // Off-grid positions are dropped: corner cell 0 gets only 1, 8 and 9, an edge cell
            // gets five neighbours and an inner cell eight.
            if ((dr != 0 || dc != 0) && r >= 0 && r < SIZE && c >= 0 && c < SIZE)
                around.push_back(r * SIZE + c);
        }
    }
    return around;
}

int Minefield::neighbour_mines(int cell) const {
    int count = 0;
    for (const int around : neighbours(cell))
        count += mines_[at(around)] ? 1 : 0;
    return count;
}

std::vector<int> Minefield::open(int cell) {
    std::vector<int> opened;
    if (cell < 0 || cell >= CELLS || state_ != State::playing || flags_[at(cell)] || open_[at(cell)])
        return opened;
    if (mines_[at(cell)]) {
        // The mine cell itself is not marked open, and the empty result reports that no cell was
        // revealed.
        state_ = State::lost;
        return opened;
    }
    // Flood fill with a stack: empty cells open their neighbours, numbered ones stop the fill.
    std::vector<int> stack{cell};
    while (!stack.empty()) {
        const int next = stack.back();
        stack.pop_back();
        if (open_[at(next)] || mines_[at(next)]) continue;
        open_[at(next)] = true;
        flags_[at(next)] = false;
        ++opened_;
        opened.push_back(next);
        // A numbered cell opens but pushes nothing, so the fill stops at the border of numbers; a
        // cell pushed twice is skipped by the open check above.
        if (neighbour_mines(next) == 0) {
            for (const int around : neighbours(next))
                stack.push_back(around);
        }
    }
    // 64 − 10 = 54 open cells means every safe cell is open.
    if (opened_ == SAFE_CELLS) state_ = State::won;
    return opened;
}

bool Minefield::toggle_flag(int cell) {
    if (cell < 0 || cell >= CELLS || state_ != State::playing || open_[at(cell)]) return false;
    flags_[at(cell)] = !flags_[at(cell)];
    return true;
}

Feedback Minefield::line() const {
    switch (state_) {
        case State::lost:
            return {translated(texts::MINE_HIT), Tone::red};
        case State::won:
            return {translated(texts::FIELD_CLEARED), Tone::green};
        case State::playing:
            break;
    }
    return {translated(texts::MINES_PROMPT), Tone::muted};
}

}  // namespace vopa::minigames
