// Base unit: the game library, the games page and the first-run scan.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/games/ui/games_feature.h"

namespace vopa::units {

void apply_games(Composition& hub) {
    if (hub.parts != nullptr)
        hub.parts->games_page =
            games::install_games_feature(hub, hub.parts->game_library, hub.parts->process_watch);
}

}  // namespace vopa::units
