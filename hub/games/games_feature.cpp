// Puts the game library into the hub.
#include "hub/games/games_feature.h"

#include "hub/extensions/composition.h"
#include "hub/games/games_controller.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/title_bar.h"

namespace vopa::games {

void install_games_feature(Composition& composition) {
    for (PageEntry& page : composition.pages) {
        if (page.key == "games")
            page.build = [](GameHub& hub) { GamesController::of(hub).build_games_page(); };
        if (page.key == "history")
            page.build = [](GameHub& hub) { GamesController::of(hub).build_history_page(); };
    }
    composition.start_sequence.wrap("games", [](const auto& next, GameHub& hub) {
        next(hub);
        // A start that ended in the cancelled first-run wizard built no window.
        if (hub.titlebar() != nullptr) GamesController::of(hub).start();
    });
    composition.close_sequence.wrap("games", [](const auto& next, GameHub& hub) {
        try {
            GamesController::of(hub).finalize_sessions();
        } catch (...) {
            // The window closes whatever happens to the history.
        }
        next(hub);
    });
}

}  // namespace vopa::games
