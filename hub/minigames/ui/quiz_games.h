// The quiz game windows: "Farbblitz" (the colour-word test) and "Mathe Blitz" (45 seconds of mental
// arithmetic).
#pragma once

#include <optional>

#include "hub/minigames/quiz_rules.h"
#include "hub/minigames/ui/minigame_window.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace vopa::minigames {

class ColorMatchGame : public MiniGameWindow {
  public:
    ColorMatchGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const ColourMatch& round() const { return round_; }

  private:
    void answer(bool yes);
    void show_word();

    ColourMatch round_;
    QLabel* word_ = nullptr;
    QLabel* result_ = nullptr;
};

class MathBlitzGame : public MiniGameWindow {
  public:
    MathBlitzGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    const MathBlitz& round() const { return *round_; }

  private:
    void submit();
    void tick();
    // A fresh round that waits for the first key or click.
    void new_round();

    std::optional<MathBlitz> round_;
    QLabel* timer_line_ = nullptr;
    QLabel* task_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QLabel* score_ = nullptr;
    QTimer* ticker_ = nullptr;
};

}  // namespace vopa::minigames
