// "Zahlenjagd": the number guessing game's window.
#pragma once

#include "hub/minigames/guess_rules.h"
#include "hub/minigames/ui/minigame_window.h"

class QLabel;
class QLineEdit;

namespace vopa::minigames {

class GuessGame : public MiniGameWindow {
  public:
    GuessGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    // Evaluates the entry (Return in the entry and the button).
    void check();

    const NumberHunt& round() const { return round_; }

  private:
    NumberHunt round_;
    QLineEdit* entry_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace vopa::minigames
