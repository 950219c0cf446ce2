// The mini-games' settings: the aim trainer's sound switch and its best score.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::minigames {

inline constexpr Setting<bool> AIM_SOUNDS_ON{"aim_sounds", true};
inline constexpr Setting<int> AIM_HIGHSCORE{"aim_highscore", 0};
inline constexpr std::array<AnySetting, 2> AIM_TRAINER_SETTINGS = {AIM_SOUNDS_ON, AIM_HIGHSCORE};

}  // namespace vopa::minigames
