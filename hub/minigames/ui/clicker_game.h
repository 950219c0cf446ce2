// "Vopa Clicker": the persistent clicker's window and the popup that announces an unlocked trophy.
#pragma once

#include <memory>
#include <optional>

#include "hub/minigames/clicker_rules.h"
#include "hub/minigames/ui/minigame_window.h"

class QLabel;
class QPushButton;

namespace vopa::minigames {

class ClickerGame : public MiniGameWindow {
  public:
    static constexpr int WIDTH = 820;
    static constexpr int HEIGHT = 610;
    static constexpr int TICK_MS = 1000;
    static constexpr int AUTOSAVE_MS = 3000;

    ClickerGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);

    void click();
    void buy(std::string_view upgrade_key);
    void buy_power();
    // Writes the state when it changed since the last save.
    void save();
    // Saves, then ends the window as every mini-game does.
    void finish() override;

    const ClickerPlay& play() const { return *play_; }

  private:
    void refresh();
    void show_popup(const LocalTrophy& trophy);

    TrophyCache cache_;
    std::unique_ptr<LocalTrophies> trophies_;
    std::unique_ptr<ClickerPlay> play_;
    QLabel* score_ = nullptr;
    QLabel* rate_ = nullptr;
    QLabel* next_ = nullptr;
    std::vector<std::pair<const Upgrade*, QPushButton*>> upgrade_buttons_;
    QPushButton* power_button_ = nullptr;
};

// The borderless, always-on-top notice near the screen's lower right corner; it closes itself after
// 2.8 seconds.
QWidget* show_trophy_popup(const Palette& palette, const std::string& icon, const std::string& heading,
                           const std::string& title);

}  // namespace vopa::minigames
