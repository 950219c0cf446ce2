// The base of the timer-driven game windows: one wake-up timer that the game re-arms for the moment
// its next step is due on the clock, and the painted canvas. The timer only wakes the game; what is
// due is computed from the clock, so a late wake-up never changes the game's pace.
#pragma once

#include <memory>
#include <string>

#include "hub/minigames/ui/action_canvas.h"
#include "hub/minigames/ui/minigame_window.h"

class QTimer;

namespace vopa::minigames {

class ActionGameWindow : public MiniGameWindow {
  public:
    ActionGameWindow(GameHub& hub, std::shared_ptr<MiniGameSupport> support, const UiText& title, QSize size);

  protected:
    // Called when the wake-up timer fires (never after the window finished).
    virtual void wake() = 0;
    // Wakes the game once, `delay_ms` from now; replaces an earlier wake-up.
    void wake_in(int delay_ms);
    void stop_waking();

    // A canvas of the given field size in this window, reading the hub's palette.
    ActionCanvas* make_canvas(QSize field);

  private:
    QTimer* waker_ = nullptr;
};

}  // namespace vopa::minigames
