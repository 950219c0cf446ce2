#include "hub/sessions/history_summary.h"

#include <algorithm>
#include <unordered_map>

#include "hub/foundation/time_format.h"

namespace vopa::sessions {

HistorySummary summarize_history(const Json& entries, std::time_t now, std::size_t top) {
    HistorySummary summary;
    if (!entries.is_array()) return summary;
    const std::time_t monday = week_start(now);
    std::unordered_map<std::string, TitleTotal> by_title;
    for (const Json& entry : entries) {
        if (!entry.is_object()) continue;
        const auto duration = entry.find("duration");
        if (duration == entry.end() || !duration->is_number() || duration->get<double>() <= 0) continue;
        const auto seconds = duration->get<std::int64_t>();
        summary.total_seconds += seconds;
        const auto title = entry.find("title");
        if (title != entry.end() && title->is_string() && !title->get_ref<const std::string&>().empty()) {
            TitleTotal& total = by_title[title->get<std::string>()];
            if (total.seconds == 0) {
                const auto kind = entry.find("kind");
                total.kind = kind != entry.end() && kind->is_string() ? kind->get<std::string>() : "game";
            }
            total.seconds += seconds;
        }
        const auto ended = entry.find("ended_at");
        if (ended == entry.end() || !ended->is_string()) continue;
        const auto when = parse_iso(ended->get<std::string>());
        if (when && *when >= monday) summary.week_seconds += seconds;
    }
    summary.top_titles.reserve(by_title.size());
    for (auto& [title, total] : by_title) summary.top_titles.push_back({title, total.seconds, std::move(total.kind)});
    const std::size_t kept = std::min(top, summary.top_titles.size());
    std::partial_sort(summary.top_titles.begin(), summary.top_titles.begin() + static_cast<std::ptrdiff_t>(kept),
                      summary.top_titles.end(), [](const TitleTotal& a, const TitleTotal& b) {
                          return a.seconds != b.seconds ? a.seconds > b.seconds : a.title < b.title;
                      });
    summary.top_titles.resize(kept);
    return summary;
}

}  // namespace vopa::sessions
