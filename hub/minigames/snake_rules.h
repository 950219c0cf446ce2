// "Vopa Snake": a snake on a 28 × 20 grid eats food, grows and dies on walls and on itself.
#pragma once

#include <deque>
#include <vector>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

struct GridCell {
    int column = 0;
    int row = 0;

    bool operator==(const GridCell&) const = default;
};

enum class Heading { up, down, left, right };

class SnakeBoard {
  public:
    static constexpr int COLUMNS = 28;
    static constexpr int ROWS = 20;
    static constexpr int FIRST_STEP_MS = 110;
    static constexpr int FASTEST_STEP_MS = 55;

    enum class Outcome { moved, ate, died, field_full };

    // The snake at (14, 10), (13, 10), (12, 10) heading right; the food somewhere off the edges (it
    // may lie under the snake).
    explicit SnakeBoard(RandomSource& random);
    // A board in a given position: the snake head first, its heading and the food.
    SnakeBoard(RandomSource& random, std::deque<GridCell> snake, Heading heading, GridCell food);

    // An arrow key: becomes the heading of the next step unless it reverses the last step. Only the
    // last accepted key before a step counts.
    void steer(Heading heading);
    // One step; nothing once the game has ended.
    Outcome step();
    // Milliseconds from this step to the next: 110, 2 less per point, never below 55.
    int step_delay_ms() const { return step_delay_ms(score_); }
    static int step_delay_ms(int score);

    const std::deque<GridCell>& snake() const { return snake_; }
    GridCell food() const { return food_; }
    Heading heading() const { return heading_; }
    Heading pending() const { return pending_; }
    int score() const { return score_; }
    bool alive() const { return alive_; }
    // The game has ended, by a collision or because the snake fills the whole field.
    bool ended() const { return ended_; }
    Feedback line() const;

  private:
    bool occupied(GridCell cell) const;
    // A cell the snake does not cover, each equally likely; false when there is none.
    bool place_food();

    RandomSource& random_;
    std::deque<GridCell> snake_;
    Heading heading_ = Heading::right;
    Heading pending_ = Heading::right;
    GridCell food_;
    int score_ = 0;
    bool alive_ = true;
    bool ended_ = false;
};

}  // namespace vopa::minigames
