// Play and Stop with their play sessions.
#include "hub/games/game_player.h"

#include "hub/games/games_texts.h"

namespace vopa::games {

// When the watch already sees the game running, no launch is attempted: the answer carries only a
// status text and `unchanged`, and it is still passed to the presenter so the user learns why
// nothing happened.
ActionOutcome GamePlayer::play(const Game& game, Presentation how) {
    if (watch_.is_running(tracked_of(game))) {
        ActionOutcome running;
        running.status = texts::already_running(game.title);
        running.unchanged = true;
        present(running, how);
        return running;
    }
    const ActionOutcome outcome = actions().play(game);
    // A play session is opened only when the actions report `open_session`, keyed by the library
    // uid, which is the same uid tracked_of matches against.
    if (outcome.open_session) watch_.open_game_session(library_.uid_of(game), game.title, game.launcher);
    present(outcome, how);
    return outcome;
}

ActionOutcome GamePlayer::stop(const Game& game, Presentation how) {
    // The watch decides from this game's tracked record whether the stop may also match processes
    // by name.
    const ActionOutcome outcome = actions().stop(game, watch_.may_match_by_name(tracked_of(game)));
    if (outcome.refresh_soon) watch_.refresh_soon();
    present(outcome, how);
    return outcome;
}

bool GamePlayer::is_running(const Game& game) const {
    return watch_.is_running(tracked_of(game));
}

GameActions GamePlayer::actions() const {
    return GameActions(*platform_.shell, platform_.processes.get(), library_.launchers());
}

// Returns the library's stored tracked record with the game's uid if there is one; otherwise it
// builds a record from the game's title, launcher and exe path.
sessions::TrackedProgram GamePlayer::tracked_of(const Game& game) const {
    const std::string uid = library_.uid_of(game);
    for (const sessions::TrackedProgram& tracked : library_.tracked()) {
        if (tracked.uid == uid) return tracked;
    }
    return sessions::tracked_program(uid, game.title, game.launcher, game.exe_path);
}

void GamePlayer::present(const ActionOutcome& outcome, Presentation how) const {
    if (presenter_) presenter_(outcome, how);
}

}  // namespace vopa::games
