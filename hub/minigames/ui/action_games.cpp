#include "hub/minigames/ui/action_games.h"

#include "hub/extensions/composition.h"
#include "hub/minigames/action_texts.h"
#include "hub/minigames/ui/catch_game.h"
#include "hub/minigames/ui/reaction_game.h"
#include "hub/minigames/ui/snake_game.h"

namespace vopa::minigames {

// Registers the windows of three action games under their catalogue titles, all sharing one
// support object.
void install_action_games(Composition& composition, std::shared_ptr<MiniGameSupport> support) {
    composition.set_minigame_window(texts::REACTION_TITLE.source, window_opener<ReactionGame>(support));
    composition.set_minigame_window(texts::SNAKE_TITLE.source, window_opener<SnakeGame>(support));
    composition.set_minigame_window(texts::CATCH_TITLE.source,
                                    window_opener<CatchVopaGame>(std::move(support)));
}

}  // namespace vopa::minigames
