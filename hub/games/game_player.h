// Play and Stop of a library game with its play session: the one place where the games page and the
// phone start and end games. Qt-free; what the hub shows of an outcome is the presenter's part.
#pragma once

#include <functional>

#include "hub/games/game.h"
#include "hub/games/game_actions.h"
#include "hub/games/game_library.h"
#include "hub/platform/platform.h"
#include "hub/sessions/process_watch.h"

namespace vopa::games {

// How an outcome is shown: its error in a box (the desktop's own buttons), or only its first line in
// the status line (an action that came from the phone, where nobody sits at the desktop).
enum class Presentation { boxes, status_line };

class GamePlayer {
  public:
    using Presenter = std::function<void(const ActionOutcome& outcome, Presentation how)>;

    // The platform's shell and process table are read at each action, so a replaced one is used.
    GamePlayer(GameLibrary& library, sessions::ProcessWatch& watch, platform::Platform& platform)
        : library_(library), watch_(watch), platform_(platform) {}

    // The games page shows what Play and Stop did; without one, outcomes are only answered.
    void set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // Starts the game and opens its play session; a game already running is left alone (a second copy
    // would fight the first over its saves and settings) and answered `unchanged`.
    ActionOutcome play(const Game& game, Presentation how = Presentation::boxes);
    // Ends the game's processes; answered `unchanged` when none ran.
    ActionOutcome stop(const Game& game, Presentation how = Presentation::boxes);
    bool is_running(const Game& game) const;

    // The card actions over the platform's shell and process table and the library's launchers.
    GameActions actions() const;

  private:
    // How the process watch knows the game: the library's tracked record, or one made from the game.
    sessions::TrackedProgram tracked_of(const Game& game) const;
    void present(const ActionOutcome& outcome, Presentation how) const;

    GameLibrary& library_;
    sessions::ProcessWatch& watch_;
    platform::Platform& platform_;
    Presenter presenter_;
};

}  // namespace vopa::games
