// Module HF6: card spacing, precise hover targeting, the persistent clicker and local trophies.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/games/launcher_names.h"
#include "hub/minigames/ui/clicker_feature.h"
#include "hub/minigames/ui/minigames_feature.h"

namespace vopa::units {

void apply_cards_and_clicker(Composition& hub) {
    if (hub.parts == nullptr) return;
    games::GameLibrary& library = hub.parts->game_library;
    // The trophies page offers the library's Steam games that have an app id, in list order.
    minigames::install_clicker_feature(
        hub, minigames::make_minigame_support(hub.parts->process_watch.history()), [&library] {
            std::vector<minigames::SteamGameChoice> choices;
            const auto& games = library.games();
            for (std::size_t i = 0; i < games.size(); ++i) {
                if (games[i].launcher != games::STEAM || games[i].app_id.empty()) continue;
                choices.push_back({games[i].title, games[i].app_id, library.uid_of(i)});
            }
            return choices;
        });
}

}  // namespace vopa::units
