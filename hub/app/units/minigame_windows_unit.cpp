// Module 291: the final windows of eleven mini-games and the trophies page.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/minigames/ui/action_games.h"
#include "hub/minigames/ui/aim_trainer_feature.h"
#include "hub/minigames/ui/board_games.h"
#include "hub/minigames/ui/minigames_feature.h"

namespace vopa::units {

void apply_minigame_windows(Composition& hub) {
    // Gives the catalogue rows after "Zahlenjagd" their windows.
    if (hub.parts == nullptr) return;
    const auto support = minigames::make_minigame_support(hub.parts->process_watch.history());
    minigames::install_board_games(hub, support);
    minigames::install_aim_trainer(hub, support);
    minigames::install_action_games(hub, support);
}

}  // namespace vopa::units
