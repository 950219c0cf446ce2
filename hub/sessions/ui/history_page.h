// The history page: the total of all recorded time and the newest entries of the usage history.
#pragma once

#include <cstddef>

#include "hub/sessions/play_sessions.h"

namespace vopa {
class GameHub;
}

namespace vopa::sessions {

inline constexpr std::size_t HISTORY_PAGE_ROWS = 250;

// Builds the page into the hub's current page: the total of every entry, then the newest
// HISTORY_PAGE_ROWS entries, newest first.
void build_history_page(GameHub& hub, const History& history);

}  // namespace vopa::sessions
