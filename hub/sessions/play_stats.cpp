#include "hub/sessions/play_stats.h"

#include "hub/sessions/play_sessions.h"

namespace vopa::sessions {

namespace {

std::string key_of(std::string_view launcher, std::string_view title) {
    std::string key;
    key.reserve(launcher.size() + title.size() + 1);
    key.append(launcher).push_back('\n');
    key.append(title);
    return key;
}

std::string_view text_of(const Json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                                : std::string_view();
}

}  // namespace

void PlayStats::rebuild(const Json& entries) {
    totals_.clear();
    if (!entries.is_array()) return;
    for (const Json& entry : entries) {
        if (!entry.is_object()) continue;
        const std::string_view kind = text_of(entry, "kind");
        if (!kind.empty() && kind != "game") continue;
        PlayTotals& totals = totals_[key_of(text_of(entry, "launcher"), text_of(entry, "title"))];
        const auto duration = entry.find("duration");
        if (duration != entry.end() && duration->is_number() && duration->get<double>() > 0)
            totals.seconds += duration->get<std::int64_t>();
        ++totals.sessions;
        // Stored times share one form, so the text order is the time order.
        const std::string_view ended = text_of(entry, "ended_at");
        if (ended > totals.last_played) totals.last_played = ended;
    }
}

void PlayStats::refresh(const History& history) {
    if (built_ && revision_ == history.revision()) return;
    rebuild(history.entries());
    revision_ = history.revision();
    built_ = true;
}

const PlayTotals* PlayStats::find(std::string_view launcher, std::string_view title) const {
    const auto it = totals_.find(key_of(launcher, title));
    return it == totals_.end() ? nullptr : &it->second;
}

}  // namespace vopa::sessions
