// "Vopa Fangen": the catch game's window; a left click on the jumping target scores.
#pragma once

#include <optional>

#include "hub/minigames/catch_rules.h"
#include "hub/minigames/ui/action_window.h"

class QLabel;

namespace vopa::minigames {

class CatchVopaGame : public ActionGameWindow {
  public:
    static constexpr int WIDTH = 650;
    static constexpr int HEIGHT = 540;
    static constexpr int FIELD_WIDTH = 590;
    static constexpr int FIELD_HEIGHT = 420;

    CatchVopaGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const CatchRound& round() const { return *round_; }
    // Where the target's centre is on the canvas widget (for clicks).
    QPoint target_centre() const;

  private:
    // A fresh round that waits for the first key or click.
    void new_round();
    void wake() override;
    void click(Qt::MouseButton button, QPointF at);
    void show_state();
    void draw(QPainter& painter) const;
    // The box of the word on the target, in field coordinates.
    QRectF word_box() const;

    std::optional<CatchRound> round_;
    QLabel* line_ = nullptr;
    ActionCanvas* canvas_ = nullptr;
};

}  // namespace vopa::minigames
