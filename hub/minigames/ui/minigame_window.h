// The window every mini-game is: a fixed-size top-level window of the hub in the games' common look,
// which writes the time spent into the history when it is closed (frame, Escape or the game itself).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "common/ui_text.h"
#include "hub/foundation/setting.h"
#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"
#include "hub/sessions/play_sessions.h"

class QLabel;
class QPushButton;
class QTimer;

namespace vopa {
class GameHub;
struct Palette;
}  // namespace vopa

namespace vopa::minigames {

// What the windows are made with apart from the hub: one per feature, shared by all its windows.
class MiniGameSupport {
  public:
    MiniGameSupport(sessions::History& history, std::unique_ptr<RandomSource> random,
                    sessions::Clock wall_clock = sessions::system_clock(),
                    std::function<double()> steady_clock = steady_seconds);

    sessions::History& history() { return history_; }
    RandomSource& random() { return *random_; }
    double wall_now() const { return wall_clock_(); }
    double steady_now() const { return steady_clock_(); }

  private:
    sessions::History& history_;
    std::unique_ptr<RandomSource> random_;
    sessions::Clock wall_clock_;
    std::function<double()> steady_clock_;
};

class MiniGameWindow : public QWidget {
  public:
    static constexpr int WIDTH = 620;
    static constexpr int HEIGHT = 500;
    static constexpr std::string_view HISTORY_LAUNCHER = "Mini-Game";
    static constexpr std::string_view HISTORY_KIND = "minigame";

    // `title`: shown translated; its German source is the history title, the same in every language.
    MiniGameWindow(GameHub& hub, std::shared_ptr<MiniGameSupport> support, const UiText& title,
                   QSize size = {WIDTH, HEIGHT});
    ~MiniGameWindow() override;

    // Ends the game: stops its timers, writes the history entry (once) and closes the window, which
    // then deletes itself. Subclasses extending it end by calling the base.
    virtual void finish();
    bool finished() const { return finished_; }

    // True until the player's first key or click in a window that waits for it (wait_for_start).
    bool waiting_for_start() const { return static_cast<bool>(begin_); }

    const std::string& game_title() const { return game_title_; }
    double started() const { return started_; }
    GameHub& hub() { return hub_; }

  protected:
    const Palette& palette() const;
    RandomSource& random() { return support_->random(); }
    // Seconds on a steady clock, for game timing.
    double now() const { return support_->steady_now(); }

    // Widgets in the games' common look.
    QLabel* heading(const std::string& text, int points);
    QLabel* info_line(const std::string& text = {}, Tone tone = Tone::muted, int points = 11,
                      bool bold = false);
    void show_feedback(QLabel* line, const Feedback& feedback);
    QString colour_of(Tone tone) const;
    QPushButton* primary_button(const std::string& text, std::function<void()> command, int points = 11);
    QPushButton* flat_button(const std::string& text, std::function<void()> command, int points = 10);

    // Holds the game until the first key press or mouse click in the window: `line` shows the start
    // prompt meanwhile, then `begin` runs once (before the key reaches the game; a click only starts).
    void wait_for_start(QLabel* line, std::function<void()> begin);

    // Ends a round with the result screen over the game: `summary`, the best score kept in `best`
    // (higher is better; updated when `score` beats it) and a "Nochmal" button that hides the screen
    // and runs `again` for a fresh round in this window.
    void show_result(const std::string& summary, int score, const Setting<int>& best,
                     std::function<void()> again);

    // Timers that end with the window: `every` repeats until the window finishes, `after` runs once.
    QTimer* every(int interval_ms, std::function<void()> step);
    void after(int delay_ms, std::function<void()> step);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    GameHub& hub_;
    std::shared_ptr<MiniGameSupport> support_;
    std::string game_title_;
    double started_;
    bool finished_ = false;
    std::function<void()> begin_;
    QWidget* result_screen_ = nullptr;
};

// A whole number written in the interface language (digit grouping).
std::string local_number(std::int64_t n);

// Opens a new window of `Window` on each call; the catalogue rows' `open`.
template <class Window>
std::function<void(GameHub&)> window_opener(std::shared_ptr<MiniGameSupport> support) {
    return [support](GameHub& hub) {
        auto* window = new Window(hub, support);
        window->show();
        window->raise();
        window->activateWindow();
    };
}

}  // namespace vopa::minigames
