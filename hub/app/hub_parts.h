// The shared pieces the composition root makes before any module loads, and what it offers the modules
// from them. Features never look each other up; this is where they meet.
#pragma once

#include "hub/apps/app_library.h"
#include "hub/extensions/module_links.h"
#include "hub/games/game_library.h"
#include "hub/games/game_player.h"
#include "hub/sessions/process_watch.h"

namespace vopa {

struct HubParts {
    sessions::ProcessWatch& process_watch;
    games::GameLibrary& game_library;
    // The phone companion reads `published()` from its threads and starts and stops apps through
    // `launch`/`stop` on the window thread.
    apps::AppLibrary& app_library;
    // Play and Stop for the games page and the phone.
    games::GamePlayer& game_player;
};

// Offers the pieces, the history, and what the root composes from them for the modules: the phone's
// links to the games, apps, history and web library, and the Steam games the trophies page offers.
// `links` must outlive the hub's window (the phone's links look the web feature up when they run).
void offer_hub_parts(HubParts& parts, ModuleLinks& links);

}  // namespace vopa
