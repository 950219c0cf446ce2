// Puts the game library into the hub.
#include "hub/games/ui/games_feature.h"

#include "hub/extensions/composition.h"
#include "hub/foundation/base_settings.h"
#include "hub/games/game_library.h"
#include "hub/games/ui/games_module.h"
#include "hub/games/ui/games_page.h"
#include "hub/games/ui/startup_progress.h"
#include "hub/shell/game_hub.h"

namespace vopa::games {

std::shared_ptr<GamesPage> install_games_feature(Composition& composition, GameLibrary& library,
                                                 sessions::ProcessWatch& watch, GamePlayer& player) {
    auto page = std::make_shared<GamesPage>(library, watch, player);
    composition.add_page_builder(games::GAMES_PAGE, [page](GameHub& hub) { page->build(hub); });
    composition.sidebar_actions.push_back({"add_folder", "+", VOPA_TEXT("games", "Spieleordner"),
                                           [page](GameHub&) { page->add_manual_folder(); }});
    composition.sidebar_actions.push_back(
        {"scan", "↻", VOPA_TEXT("games", "Neu scannen"), [page](GameHub&) { page->start_scan(); }});
    composition.first_run.wrap("games", [&library](const auto& next, GameHub& hub) {
        next(hub);
        if (!hub.settings().get(SCAN_PERMISSION)) return;
        StartupProgress progress(&hub, library, hub.settings().snapshot(), hub.palette());
        progress.show();
        progress.run_scan();
        progress.exec();
    });
    composition.start_sequence.wrap("games", [page, &library](const auto& next, GameHub& hub) {
        next(hub);
        if (!hub.window_built()) return;
        // Without a first scan, the launchers are detected now when scanning is allowed.
        if (!library.scanned() && hub.settings().get(SCAN_PERMISSION)) library.detect_launchers();
        page->attach(hub);
    });
    // Every save with scanning allowed looks for new games (a scan already running goes on alone).
    composition.save_settings_ui.wrap("games",
                                      [page](const auto& next, GameHub& hub, SettingsPageForm& form) {
                                          next(hub, form);
                                          if (hub.settings().get(SCAN_PERMISSION)) page->start_scan();
                                      });
    composition.close_sequence.wrap("games", [page](const auto& next, GameHub& hub) {
        page->detach();
        next(hub);
    });
    return page;
}

}  // namespace vopa::games
