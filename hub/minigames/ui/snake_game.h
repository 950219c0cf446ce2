// "Vopa Snake": the snake's window; arrow keys steer, the canvas shows the 28 × 20 field.
#pragma once

#include <optional>

#include "hub/minigames/snake_rules.h"
#include "hub/minigames/step_clock.h"
#include "hub/minigames/ui/action_window.h"

class QLabel;

namespace vopa::minigames {

class SnakeGame : public ActionGameWindow {
  public:
    static constexpr int WIDTH = 620;
    static constexpr int HEIGHT = 520;
    static constexpr int CELL = 20;

    SnakeGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const SnakeBoard& board() const { return *board_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void wake() override;
    // A fresh board that waits for the first key or click.
    void new_round();
    void draw(QPainter& painter) const;

    std::optional<SnakeBoard> board_;
    StepClock steps_;
    QLabel* line_ = nullptr;
    ActionCanvas* canvas_ = nullptr;
};

}  // namespace vopa::minigames
