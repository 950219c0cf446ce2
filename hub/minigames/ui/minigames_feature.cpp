#include "hub/minigames/ui/minigames_feature.h"

#include "hub/extensions/composition.h"
#include "hub/minigames/minigame_texts.h"
#include "hub/minigames/ui/guess_game.h"

namespace vopa::minigames {

std::shared_ptr<MiniGameSupport> make_minigame_support(sessions::History& history) {
    return std::make_shared<MiniGameSupport>(history, make_system_random());
}

void install_minigames_feature(Composition& composition, std::shared_ptr<MiniGameSupport> support) {
    composition.set_minigame_window(texts::GUESS_TITLE.source, window_opener<GuessGame>(std::move(support)));
}

}  // namespace vopa::minigames
