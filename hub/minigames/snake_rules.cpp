/*
 * Implements the snake rules on a fixed grid, keeping the body as a deque of cells with the head
 * at the front. steer only records a pending heading. step commits that heading, moves the head,
 * ends the game on a wall or body hit, and grows the snake by keeping its tail when the head
 * reaches the food. New food is then drawn from the free cells. The pair ended_ and alive_ tells a
 * death apart from a full field, and line() turns that state and the score into the status text.
 */
#include "hub/minigames/snake_rules.h"

#include <algorithm>
#include <utility>

#include "hub/minigames/action_texts.h"

namespace vopa::minigames {

namespace {

// Right falls out of the switch to the final return, so each of the four headings gets its
// opposite.
Heading reverse_of(Heading heading) {
    switch (heading) {
        case Heading::up:
            return Heading::down;
        case Heading::down:
            return Heading::up;
        case Heading::left:
            return Heading::right;
        case Heading::right:
            break;
    }
    return Heading::left;
}

// Rows grow downwards, so up lowers the row: (14, 10) moved up is (14, 9).
GridCell moved(GridCell cell, Heading heading) {
    switch (heading) {
        case Heading::up:
            return {cell.column, cell.row - 1};
        case Heading::down:
            return {cell.column, cell.row + 1};
        case Heading::left:
            return {cell.column - 1, cell.row};
        case Heading::right:
            break;
    }
    return {cell.column + 1, cell.row};
}

// Valid cells are columns 0 to 27 and rows 0 to 19.
bool inside(GridCell cell) {
    return cell.column >= 0 && cell.column < SnakeBoard::COLUMNS && cell.row >= 0 &&
           cell.row < SnakeBoard::ROWS;
}

}  // namespace

SnakeBoard::SnakeBoard(RandomSource& random) : random_(random), snake_{{14, 10}, {13, 10}, {12, 10}} {
    // The range 1 to COLUMNS - 2 keeps the first food off the outer ring. It is not checked
    // against the snake.
    const int column = random_.uniform(1, COLUMNS - 2);
    food_ = {column, random_.uniform(1, ROWS - 2)};
}

// pending_ starts equal to heading, so the first step keeps the given heading unless steer changes
// it.
SnakeBoard::SnakeBoard(RandomSource& random, std::deque<GridCell> snake, Heading heading, GridCell food)
    : random_(random), snake_(std::move(snake)), heading_(heading), pending_(heading), food_(food) {}

void SnakeBoard::steer(Heading heading) {
    // The check is against the last step's heading, not the pending one. Heading right, pressing
    // up and then down leaves down pending, and the next step goes down.
    if (heading != reverse_of(heading_)) pending_ = heading;
}

SnakeBoard::Outcome SnakeBoard::step() {
    // Once ended, every call repeats the final outcome without moving anything.
    if (ended_) return alive_ ? Outcome::field_full : Outcome::died;
    heading_ = pending_;
    const GridCell head = moved(snake_.front(), heading_);
    // The tail still covers its cell during the step: moving into it is a collision.
    if (!inside(head) || occupied(head)) {
        alive_ = false;
        ended_ = true;
        return Outcome::died;
    }
    // Pushing the head and popping the tail keeps the length. On food the pop is skipped, so the
    // snake grows by one.
    snake_.push_front(head);
    if (head != food_) {
        snake_.pop_back();
        return Outcome::moved;
    }
    ++score_;
    if (!place_food()) {
        ended_ = true;
        return Outcome::field_full;
    }
    return Outcome::ate;
}

int SnakeBoard::step_delay_ms(int score) {
    // 0 points give 110, 20 give 70, and from 28 points on the result stays at 55.
    return std::max(FASTEST_STEP_MS, FIRST_STEP_MS - 2 * score);
}

Feedback SnakeBoard::line() const {
    if (!alive_) return {texts::snake_game_over(score_), Tone::red};
    if (ended_) return {texts::snake_field_full(score_), Tone::green};
    return {texts::snake_points(score_), Tone::muted};
}

bool SnakeBoard::occupied(GridCell cell) const {
    return std::find(snake_.begin(), snake_.end(), cell) != snake_.end();
}

bool SnakeBoard::place_food() {
    // Choosing among the free cells is the same as drawing cells until a free one comes up, without
    // the long search on a nearly full field.
    std::vector<GridCell> free;
    // The scan is row-major, and occupied walks the whole snake for every cell.
    free.reserve(COLUMNS * ROWS);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            if (!occupied({column, row})) free.push_back({column, row});
        }
    }
    if (free.empty()) return false;
    food_ = free[static_cast<std::size_t>(random_.uniform(0, static_cast<int>(free.size()) - 1))];
    return true;
}

}  // namespace vopa::minigames
