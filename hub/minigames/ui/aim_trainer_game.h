// "Aim Training": the trainer's window with its control bar, the canvas the targets move on and the
// end screen of a run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "hub/minigames/aim_rules.h"
#include "hub/minigames/ui/minigame_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vopa::minigames {

class AimCanvas;
class AimSoundPlayer;

class AimTrainerGame : public MiniGameWindow {
  public:
    static constexpr int WIDTH = 980;
    static constexpr int HEIGHT = 700;
    static constexpr int MOVE_MS = 30;

    AimTrainerGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support);
    ~AimTrainerGame() override;

    void start_round();
    void shoot(double x, double y);
    void reload();
    void customize();
    // One second of the run's countdown (the window's timer calls it every second of a run).
    void tick();
    void finish() override;

    // Replaces the sound output (tests); it hears each sound's name.
    void set_sound_output(std::function<void(std::string_view)> output) { sound_output_ = std::move(output); }

    const AimTrainer& trainer() const { return trainer_; }
    AimCanvas* canvas() const { return canvas_; }

    // The end screen of the last run, shown on the canvas until the next start.
    struct EndScreen {
        std::string result;
        std::string detail;
        std::string feedback;
        bool perfect_zone;  // rating 90 or more
        bool encourage;     // the "NOCHMAL" line below
    };
    const std::optional<EndScreen>& end_screen() const { return end_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void end_run(const AimTrainer::RunEnd& end);
    void play(std::string_view name);
    void update_stats();
    void set_help(bool reloading);

    AimTrainer trainer_;
    std::unique_ptr<AimSoundPlayer> player_;
    std::function<void(std::string_view)> sound_output_;
    bool sound_on_ = true;
    std::optional<EndScreen> end_;
    AimCanvas* canvas_ = nullptr;
    QLabel* stats_ = nullptr;
    QLabel* help_ = nullptr;
    QPushButton* start_ = nullptr;
    QComboBox* weapon_menu_ = nullptr;
    QCheckBox* sound_box_ = nullptr;
    QTimer* motion_ = nullptr;
    QTimer* countdown_ = nullptr;
    QTimer* reload_timer_ = nullptr;
};

}  // namespace vopa::minigames
