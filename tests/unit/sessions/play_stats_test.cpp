/*
 * Checks that play stats sum game history per launcher and title: seconds, session count and
 * newest end. It shows which entries are skipped or count for nothing. It also checks that refresh
 * picks up entries added to a History after an earlier refresh.
 */
#include <gtest/gtest.h>

#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/sessions/play_sessions.h"
#include "hub/sessions/play_stats.h"
#include "tests/support/temp_dir.h"

namespace vopa::sessions {
namespace {

// The start and end are set to the same stamp, so last_played comes only from the given time.
Json entry(const char* title, const char* launcher, Json duration, const char* ended, const char* kind = "game") {
    return Json{{"title", title}, {"launcher", launcher}, {"duration", std::move(duration)},
                {"kind", kind},   {"url", ""},            {"started_at", ended}, {"ended_at", ended}};
}

TEST(PlayStats, SumsGameSessionsPerLauncherAndTitleAndKeepsTheNewestEnd) {
    const Json entries = Json::array({
        entry("Portal", "Steam", 600, "2026-03-02T10:00:00+01:00"),
        entry("Portal", "Steam", 30, "2026-03-04T09:00:00+01:00"),
        entry("Portal", "Steam", 90, "2026-03-03T22:00:00+01:00"),  // recovered later, ended earlier
        entry("Portal", "Epic Games", 5, "2026-03-05T10:00:00+01:00"),  // another copy of the game
        entry("Portal", "Mini-Game", 40, "2026-03-06T10:00:00+01:00", "minigame"),
        entry("Portal", "App", 40, "2026-03-06T10:00:00+01:00", "app"),
        entry("Portal", "Steam", -4, "", "game"),  // broken duration and no end
        Json("not an entry"),
        Json{{"title", 7}, {"duration", "long"}},
    });
    PlayStats stats;
    stats.rebuild(entries);
    const PlayTotals* steam = stats.find("Steam", "Portal");
    ASSERT_NE(steam, nullptr);
    // 600 + 30 + 90 seconds from four Steam sessions; the -4 entry counts as a session that adds
    // no seconds.
    EXPECT_EQ(steam->seconds, 720);
    EXPECT_EQ(steam->sessions, 4);
    // The newest end wins by time, not by list order, and an empty end never replaces a real one.
    EXPECT_EQ(steam->last_played, "2026-03-04T09:00:00+01:00");
    ASSERT_NE(stats.find("Epic Games", "Portal"), nullptr);
    EXPECT_EQ(stats.find("Epic Games", "Portal")->seconds, 5);
    // Minigame and app entries never add to stats, even under a matching title.
    EXPECT_EQ(stats.find("Mini-Game", "Portal"), nullptr);
    EXPECT_EQ(stats.find("Steam", "Half-Life"), nullptr);
}

TEST(PlayStats, RefreshFollowsNewHistoryEntries) {
    double now = 1'700'000'000;
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder(dir.path(), secrets);
    History history(folder, [&] { return now; });
    history.load();
    PlayStats stats;
    stats.refresh(history);
    EXPECT_EQ(stats.find("Steam", "Portal"), nullptr);
    history.add("Portal", "Steam", 61.9);
    stats.refresh(history);
    ASSERT_NE(stats.find("Steam", "Portal"), nullptr);
    // The history stores 61.9 s as 61 whole seconds.
    EXPECT_EQ(stats.find("Steam", "Portal")->seconds, 61);
}

}  // namespace
}  // namespace vopa::sessions
