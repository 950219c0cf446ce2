// "Reaktionstest": the reaction test's window, a large pad that turns green after a random wait.
#pragma once

#include "hub/minigames/reaction_rules.h"
#include "hub/minigames/ui/action_window.h"

class QLabel;
class QPushButton;

namespace vopa::minigames {

class ReactionGame : public ActionGameWindow {
  public:
    static constexpr int WIDTH = 620;
    static constexpr int HEIGHT = 500;

    ReactionGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const ReactionTest& test() const { return test_; }

  private:
    void press();
    void wake() override;
    void show_state();

    ReactionTest test_;
    QPushButton* pad_ = nullptr;
    QLabel* line_ = nullptr;
};

}  // namespace vopa::minigames
