// Puts the aim trainer into the hub: its catalogue row's window and its two settings.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::minigames {

class MiniGameSupport;

// "Aim Training" opens a new trainer window; adds the settings `aim_sounds` (true) and
// `aim_highscore` (0).
void install_aim_trainer(Composition& composition, std::shared_ptr<MiniGameSupport> support);

}  // namespace vopa::minigames
