/*
 * Checks how stored play history is summed into an all-time total, a total for the current local
 * week, and the longest-played titles. It also checks how ISO timestamps are parsed with and
 * without an offset. The week test pins TZ so that local time is fixed, and it runs only outside
 * Windows.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "hub/foundation/time_format.h"
#include "hub/sessions/history_summary.h"

namespace vopa::sessions {
namespace {

// Marked maybe_unused because its only caller is compiled out on Windows.
[[maybe_unused]] Json entry(Json title, Json duration, const char* ended) {
    return Json{{"title", std::move(title)}, {"launcher", "Steam"}, {"duration", std::move(duration)},
                {"kind", "game"},            {"ended_at", ended}};
}

#ifndef _WIN32  // POSIX zone names in TZ
TEST(HistorySummary, TotalsThisWeekAndTheLongestUsedTitles) {
    // A fixed zone makes the week boundary and offsetless timestamps deterministic; it is unset at
    // the end so other tests keep the host zone.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const std::time_t now = 1774822500;  // Monday 2026-03-30 00:15 in Berlin
    const Json entries = Json::array({
        entry("Portal", 3600, "2026-03-30T00:10:00+02:00"),   // this week
        entry("Portal", 60, "2026-03-29T23:59:00+02:00"),     // Sunday: last week
        entry("Doom", 7200, "2026-03-29T21:00:00Z"),          // stamp without a valid offset form: not this week
        entry("Zahlenjagd", 95, "2026-03-29T22:30:00+00:00"), // 00:30 on Monday in Berlin
        entry("", 40, "2026-03-30T00:11:00+02:00"),           // counts, but names no title
        entry("Broken", "long", "2026-03-30T00:12:00+02:00"),
        Json("junk"),
    });
    const HistorySummary summary = summarize_history(entries, now, 2);
    // The total counts every entry with a numeric duration whatever its date; "long" and the
    // non-object entry add nothing.
    EXPECT_EQ(summary.total_seconds, 3600 + 60 + 7200 + 95 + 40);
    EXPECT_EQ(summary.week_seconds, 3600 + 95 + 40);
    ASSERT_EQ(summary.top_titles.size(), 2u);
    // Doom leads with 7200 and Portal follows with 3600 + 60. The untitled entry and Zahlenjagd
    // fall outside the limit of 2.
    EXPECT_EQ(summary.top_titles[0].title, "Doom");
    EXPECT_EQ(summary.top_titles[1].title, "Portal");
    EXPECT_EQ(summary.top_titles[1].seconds, 3660);

    EXPECT_EQ(parse_iso("2024-05-01T14:03:09+02:00"), std::optional<std::time_t>(1714564989));
    EXPECT_EQ(parse_iso("2024-05-01T09:33:09-02:30"), std::optional<std::time_t>(1714564989));
    EXPECT_EQ(parse_iso("2024-05-01T14:03:09"), std::optional<std::time_t>(1714564989));  // Berlin local
    // A space in place of the T is rejected.
    EXPECT_EQ(parse_iso("2024-05-01 14:03:09"), std::nullopt);
    EXPECT_EQ(parse_iso("gestern"), std::nullopt);
    unsetenv("TZ");
    tzset();
}
#endif

TEST(HistorySummary, NothingStoredGivesZeros) {
    // A store that is an object rather than an array reads as no entries.
    const HistorySummary summary = summarize_history(Json::object(), 0);
    EXPECT_EQ(summary.total_seconds, 0);
    EXPECT_TRUE(summary.top_titles.empty());
}

}  // namespace
}  // namespace vopa::sessions
