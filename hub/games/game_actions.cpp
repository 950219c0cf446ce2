// The five actions of a game card.
#include "hub/games/game_actions.h"

#include <stdexcept>

#include "hub/foundation/shell_targets.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_names.h"
#include "hub/platform/process_tree.h"
#include "hub/sessions/play_sessions.h"

namespace vopa::games {

namespace {

std::string box(const std::string& sentence, const std::string& detail) {
    return sentence + "\n\n" + detail;
}

}  // namespace

ActionOutcome GameActions::play(const Game& game) const {
    ActionOutcome outcome;
    try {
        const std::string& target = game.launch_target.empty() ? game.exe_path : game.launch_target;
        if (!start_target(shell_, target)) {
            if (!game.exe_path.empty() && start_target(shell_, game.exe_path)) {
                // started from its executable
            } else if (const std::string& launcher = launchers_.path(game.launcher); !launcher.empty()) {
                if (!start_target(shell_, launcher)) throw FileNotFound(launcher);
            } else {
                throw std::runtime_error(translated(texts::NO_START_TARGET));
            }
        }
        outcome.status = texts::starting(game.title);
        outcome.open_session = true;
    } catch (const std::exception& error) {
        outcome.error = box(texts::not_started(game.title), error.what());
    }
    return outcome;
}

ActionOutcome GameActions::stop(const Game& game, bool name_when_pathless) const {
    ActionOutcome outcome;
    const std::string image = platform::file_name_of(game.exe_path);
    if (image.empty()) {
        outcome.error = translated(texts::NO_UNIQUE_EXE);
        outcome.warning = true;
        return outcome;
    }
    platform::EndResult ended;
    try {
        if (processes_ == nullptr) throw std::runtime_error(translated(texts::NO_PROCESS_LIST));
        ended = processes_->end_program(
            platform::ProgramMatch{sessions::comparable_exe_path(game.exe_path), image, name_when_pathless});
    } catch (const std::exception& error) {
        outcome.error = box(translated(texts::STOP_FAILED), error.what());
        return outcome;
    }
    outcome.refresh_soon = true;
    if (ended.matched == 0) {
        outcome.status = texts::was_not_running(game.title);
        outcome.unchanged = true;
    } else if (ended.survived > 0) {
        outcome.error = box(texts::could_not_stop(game.title), texts::still_running(ended.survived));
    } else {
        outcome.status = texts::stopped(game.title);
    }
    return outcome;
}

std::string update_target_of(const Game& game, const LauncherMap& launchers) {
    if (game.launcher == STEAM) return "steam://open/downloads";
    // The Epic launcher updates, then starts the game.
    if (game.launcher == EPIC && !game.launch_target.empty()) return game.launch_target;
    if (game.launcher == UBISOFT && !game.app_id.empty()) return "uplay://launch/" + game.app_id + "/0";
    // Their URI: the launcher updates, then starts the game.
    if ((game.launcher == HEROIC || game.launcher == LUTRIS) && !game.update_target.empty())
        return game.update_target;
    if (const std::string& launcher = launchers.path(game.launcher); !launcher.empty()) return launcher;
    return game.update_target;
}

ActionOutcome GameActions::update(const Game& game) const {
    ActionOutcome outcome;
    try {
        const std::string target = update_target_of(game, launchers_);
        if (target.empty()) throw std::runtime_error(translated(texts::LAUNCHER_NOT_DETECTED));
        start_target(shell_, target);
        outcome.status = texts::update_opened(game.title);
    } catch (const std::exception& error) {
        outcome.error = box(translated(texts::LAUNCHER_NOT_OPENED), error.what());
    }
    return outcome;
}

ActionOutcome GameActions::open_folder(const Game& game) const {
    ActionOutcome outcome;
    try {
        open_path(shell_, game.install_dir);
    } catch (const FileNotFound& missing) {
        outcome.error = box(translated(texts::FOLDER_NOT_FOUND), missing.path());
    } catch (const std::exception& error) {
        outcome.error = box(translated(texts::FOLDER_NOT_OPENED), error.what());
    }
    return outcome;
}

ActionOutcome GameActions::run_exe(const Game& game) const {
    ActionOutcome outcome;
    try {
        if (game.exe_path.empty()) throw std::runtime_error(translated(texts::NO_EXE));
        if (!start_target(shell_, game.exe_path)) throw FileNotFound(game.exe_path);
        outcome.status = texts::exe_started(platform::file_name_of(game.exe_path));
    } catch (const std::exception& error) {
        outcome.error = box(translated(texts::EXE_NOT_STARTED), error.what());
    }
    return outcome;
}

}  // namespace vopa::games
