// The figures at the top of the history page: the total, this week's total and the most played titles.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "common/json.h"

namespace vopa::sessions {

struct TitleTotal {
    std::string title;
    std::int64_t seconds = 0;
    std::string kind;  // of the title's first entry ("game", "minigame", …), for how the title is shown
};

struct HistorySummary {
    std::int64_t total_seconds = 0;
    std::int64_t week_seconds = 0;  // sessions that ended since Monday 00:00 (local time)
    std::vector<TitleTotal> top_titles;  // longest first, at most `top` of them, none without time
};

// One pass over the stored entries; entries that are no objects or carry no usable duration count 0.
HistorySummary summarize_history(const Json& entries, std::time_t now, std::size_t top = 5);

}  // namespace vopa::sessions
