// "2048": the window of the sliding tile game, played with the arrow keys.
#pragma once

#include <array>

#include "hub/minigames/tiles_2048_rules.h"
#include "hub/minigames/ui/board_window.h"

class QLabel;

namespace vopa::minigames {

class Game2048 : public BoardGameWindow {
  public:
    Game2048(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const Tiles2048& tiles() const { return tiles_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void redraw();

    Tiles2048 tiles_;
    std::array<QLabel*, 16> cells_{};
};

}  // namespace vopa::minigames
