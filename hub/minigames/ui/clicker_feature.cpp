/*
 * Wires the clicker into the hub: a catalogue opener, a step in the close sequence and a page
 * builder for trophies. The opener and the close step share one guarded pointer to the open
 * clicker window, so both act on the same window.
 */
#include "hub/minigames/ui/clicker_feature.h"

#include <QPointer>

#include "hub/extensions/composition.h"
#include "hub/minigames/clicker_texts.h"
#include "hub/minigames/ui/clicker_game.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/shell/game_hub.h"

namespace vopa::minigames {

std::shared_ptr<TrophiesPage> install_clicker_feature(Composition& composition,
                                                      std::shared_ptr<MiniGameSupport> support,
                                                      SteamGames steam_games) {
    // Shared, so that both lambdas see the same pointer. A `QPointer` becomes null by itself once
    // the window is destroyed.
    auto open = std::make_shared<QPointer<ClickerGame>>();
    composition.set_minigame_window(clicker_texts::TITLE.source, [open, support](GameHub& hub) {
        ClickerGame* window = *open;
        // A missing or finished window is replaced by a new one; otherwise the existing one is
        // only brought forward.
        if (window == nullptr || window->finished()) {
            window = new ClickerGame(hub, support);
            *open = window;
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
    composition.close_sequence.wrap("clicker", [open](const auto& next, GameHub& hub) {
        // A finished window has already saved in `finish`, so only an unfinished one is saved
        // here. `next(hub)` then runs the rest of the close sequence.
        if (ClickerGame* window = *open; window != nullptr && !window->finished()) window->save();
        next(hub);
    });
    auto page = std::make_shared<TrophiesPage>(std::move(steam_games));
    composition.add_page_builder(minigames::TROPHIES_PAGE, [page](GameHub& hub) { page->build(hub); });
    // The page is returned as well as registered, so the caller can keep using it.
    return page;
}

}  // namespace vopa::minigames
