// The web feature's settings: the guarded portal launcher's two switches and the pages kept for later.
#pragma once

#include <array>

#include "hub/foundation/setting.h"

namespace vopa::web {

inline constexpr Setting<bool> CRAZYGAMES_ADBLOCK{"crazygames_adblock", true};
inline constexpr Setting<bool> CRAZYGAMES_LOCK_EXTERNAL{"crazygames_lock_external", true};
inline constexpr std::array<AnySetting, 2> PORTAL_LAUNCHER_SETTINGS = {CRAZYGAMES_ADBLOCK,
                                                                       CRAZYGAMES_LOCK_EXTERNAL};

// Not in the defaults table: the list appears once the save prompt has kept a page for later.
inline constexpr Setting<EmptyList> WEB_MAYBE_LATER{"web_maybe_later", {}};

}  // namespace vopa::web
