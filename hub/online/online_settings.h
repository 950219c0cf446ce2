// The friends page's own settings; neither is in the defaults table.
#pragma once

#include "hub/foundation/setting.h"

namespace vopa::online {

// Per sender, the newest message the user has seen.
inline constexpr Setting<EmptyMap> CHAT_READ{"chat_read", {}};
inline constexpr Setting<EmptyList> BLOCKED_USERS{"blocked_users", {}};

}  // namespace vopa::online
