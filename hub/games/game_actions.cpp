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
                throw std::runtime_error("Kein Startziel gefunden");
            }
        }
        outcome.status = "Starte " + game.title + " …";
        outcome.open_session = true;
    } catch (const std::exception& error) {
        outcome.error = box(game.title + " konnte nicht gestartet werden.", error.what());
    }
    return outcome;
}

ActionOutcome GameActions::stop(const Game& game, bool name_when_pathless) const {
    ActionOutcome outcome;
    const std::string image = platform::file_name_of(game.exe_path);
    if (image.empty()) {
        outcome.error = "Für dieses Spiel wurde keine eindeutige EXE erkannt.";
        outcome.warning = true;
        return outcome;
    }
    platform::EndResult ended;
    try {
        if (processes_ == nullptr) throw std::runtime_error("Keine Prozessliste verfügbar");
        ended = processes_->end_program(
            platform::ProgramMatch{sessions::comparable_exe_path(game.exe_path), image, name_when_pathless});
    } catch (const std::exception& error) {
        outcome.error = box("Stoppen fehlgeschlagen.", error.what());
        return outcome;
    }
    outcome.refresh_soon = true;
    if (ended.matched == 0) {
        outcome.status = texts::was_not_running(game.title);
        outcome.unchanged = true;
    } else if (ended.survived > 0) {
        outcome.error = box(texts::could_not_stop(game.title),
                            std::string(texts::STILL_RUNNING_DETAIL) + std::to_string(ended.survived));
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
        if (target.empty()) throw std::runtime_error("Launcher nicht erkannt");
        start_target(shell_, target);
        outcome.status = "Update/Launcher für " + game.title + " geöffnet";
    } catch (const std::exception& error) {
        outcome.error = box("Launcher konnte nicht geöffnet werden.", error.what());
    }
    return outcome;
}

ActionOutcome GameActions::open_folder(const Game& game) const {
    ActionOutcome outcome;
    try {
        open_path(shell_, game.install_dir);
    } catch (const FileNotFound& missing) {
        outcome.error = box(std::string(texts::FOLDER_NOT_FOUND), missing.path());
    } catch (const std::exception& error) {
        outcome.error = box(std::string(texts::FOLDER_NOT_OPENED), error.what());
    }
    return outcome;
}

ActionOutcome GameActions::run_exe(const Game& game) const {
    ActionOutcome outcome;
    try {
        if (game.exe_path.empty()) throw std::runtime_error("Keine EXE erkannt");
        if (!start_target(shell_, game.exe_path)) throw FileNotFound(game.exe_path);
        outcome.status = "EXE gestartet: " + platform::file_name_of(game.exe_path);
    } catch (const std::exception& error) {
        outcome.error = box(std::string(texts::EXE_NOT_STARTED), error.what());
    }
    return outcome;
}

}  // namespace vopa::games
