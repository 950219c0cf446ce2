// "Simon": the window of the sequence memory game.
#pragma once

#include <array>
#include <optional>

#include "hub/minigames/simon_rules.h"
#include "hub/minigames/ui/board_window.h"

class QPushButton;
class QTimer;

namespace vopa::minigames {

class SimonGame : public BoardGameWindow {
  public:
    SimonGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const Simon& simon() const { return simon_; }

  private:
    void start();
    void press(int button);
    // Follows the clock while a playback or the pause before the next level runs: which button is
    // lit, when the playback ends, when the next level starts. Stops itself when nothing is timed.
    void tick();
    void light(std::optional<int> button);
    void paint_buttons();

    Simon simon_;
    std::array<QPushButton*, Simon::BUTTONS> buttons_{};
    std::optional<int> lit_;
    QTimer* ticker_ = nullptr;
};

}  // namespace vopa::minigames
