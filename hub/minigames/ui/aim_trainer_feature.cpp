/*
 * Registers the aim trainer with the hub: the catalogue row keyed by the title's source text opens
 * an AimTrainerGame window that shares `support`.
 */
#include "hub/minigames/ui/aim_trainer_feature.h"

#include "hub/extensions/composition.h"
#include "hub/minigames/aim_texts.h"
#include "hub/minigames/ui/aim_trainer_game.h"

namespace vopa::minigames {

void install_aim_trainer(Composition& composition, std::shared_ptr<MiniGameSupport> support) {
    composition.set_minigame_window(aim_texts::TITLE.source,
                                    window_opener<AimTrainerGame>(std::move(support)));
}

}  // namespace vopa::minigames
