// The five actions of a game card (Play, Stop, Update, Folder, EXE): what they open or end, and the
// status line or error box each outcome gives. The phone page runs the same actions.
#pragma once

#include <string>

#include "hub/games/game.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/processes.h"
#include "hub/platform/shell.h"

namespace vopa::games {

struct ActionOutcome {
    std::string status;  // new status line; empty: unchanged
    std::string error;   // text of the error box; empty: none
    bool warning = false;       // the box is a warning rather than an error
    bool open_session = false;  // Play succeeded: a play session starts now
    bool refresh_soon = false;  // Stop ran: one process refresh shortly after
    bool unchanged = false;     // the game already was as asked: running (Play), not running (Stop)
};

// What Update opens for a game: the launcher's downloads page, its own update URI or the launcher
// program; empty when nothing would update it (the card then offers no Update).
std::string update_target_of(const Game& game, const LauncherMap& launchers);

class GameActions {
  public:
    // `processes` may be null on a system without a process table: Stop then reports its failure.
    GameActions(platform::Shell& shell, platform::ProcessTable* processes, const LauncherMap& launchers)
        : shell_(shell), processes_(processes), launchers_(launchers) {}

    ActionOutcome play(const Game& game) const;
    // Ends only this game's processes: those running from its executable's path, and, when
    // `name_when_pathless`, processes of the same image name whose path the system does not tell.
    ActionOutcome stop(const Game& game, bool name_when_pathless = false) const;
    ActionOutcome update(const Game& game) const;
    ActionOutcome open_folder(const Game& game) const;
    ActionOutcome run_exe(const Game& game) const;

  private:
    platform::Shell& shell_;
    platform::ProcessTable* processes_;
    const LauncherMap& launchers_;
};

}  // namespace vopa::games
