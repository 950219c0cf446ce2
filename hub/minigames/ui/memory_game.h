// "Memory": the window of the pair-finding game.
#pragma once

#include <array>

#include "hub/minigames/memory_rules.h"
#include "hub/minigames/ui/board_window.h"

class QPushButton;

namespace vopa::minigames {

class MemoryGame : public BoardGameWindow {
  public:
    MemoryGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const Memory& memory() const { return memory_; }

  private:
    void turn(int card);
    // Turns a miss back when its time has come on the clock; a timer that fires early waits again.
    void schedule_turn_back();
    void redraw();

    Memory memory_;
    std::array<QPushButton*, Memory::CARDS> cards_{};
};

}  // namespace vopa::minigames
