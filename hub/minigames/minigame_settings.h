// The mini-games' settings: the aim trainer's sound switch and the games' best scores.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::minigames {

inline constexpr Setting<bool> AIM_SOUNDS_ON{"aim_sounds", true};
inline constexpr Setting<int> AIM_HIGHSCORE{"aim_highscore", 0};
inline constexpr std::array<AnySetting, 2> AIM_TRAINER_SETTINGS = {AIM_SOUNDS_ON, AIM_HIGHSCORE};

// The best round of the timed games: not in the defaults table, written with the first finished round
// (read as 0 until then).
inline constexpr Setting<int> SNAKE_BEST{"snake_best", 0};
inline constexpr Setting<int> CATCH_BEST{"catch_best", 0};
inline constexpr Setting<int> MATH_BEST{"math_best", 0};

}  // namespace vopa::minigames
