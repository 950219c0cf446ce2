// Duration texts, timestamps and UTF-8 handling.
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "hub/foundation/time_format.h"

namespace vopa {
namespace {

TEST(FmtDuration, Cases) {
    const std::pair<double, const char*> cases[] = {
        {0, "0 Sek."},
        {59.9, "59 Sek."},
        {60, "1 Min. 0 Sek."},
        {3599, "59 Min. 59 Sek."},
        {3600, "1 Std. 0 Min."},
        {3661, "1 Std. 1 Min."},
        {-5, "0 Sek."},
        {std::numeric_limits<double>::quiet_NaN(), "0 Sek."},
        {360000, "100 Std. 0 Min."},
    };
    for (auto [seconds, expected] : cases)
        EXPECT_EQ(fmt_duration(seconds), expected) << seconds;
}

#ifndef _WIN32  // POSIX zone names in TZ; the Windows build checks offsets in tests/windows
class TimeZoneTest : public ::testing::Test {
  protected:
    void use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TimeZoneTest, IsoTimestampCarriesTheLocalOffset) {
    const std::time_t when = 1714564989;  // 2024-05-01 12:03:09 UTC
    use("Europe/Berlin");
    EXPECT_EQ(iso_local_time(when), "2024-05-01T14:03:09+02:00");
    use("America/St_Johns");
    EXPECT_EQ(iso_local_time(when), "2024-05-01T09:33:09-02:30");
    use("UTC");
    EXPECT_EQ(iso_local_time(when), "2024-05-01T12:03:09+00:00");
    EXPECT_THAT(now_iso(),
                ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[+-][0-9]{2}:[0-9]{2}"));
}

TEST_F(TimeZoneTest, StoredTimesReadAsTodayYesterdayOrADate) {
    use("Europe/Berlin");
    const std::time_t now = 1774822500;  // 2026-03-30 00:15 in Berlin, the night after the clocks went forward
    // Without a catalogue the texts are the German sources; the English forms are checked with the
    // catalogue in the interface's language test.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-30T00:05:00+02:00", "heute 00:05"},
        {"2026-03-29T01:10:42+01:00", "gestern 01:10"},
        {"2026-03-28T23:59:59+01:00", "28.03.2026"},
        {"2025-12-31T08:00:00+01:00", "31.12.2025"},
        {"2026-03-31T10:00:00+02:00", "31.03.2026"},  // a clock that ran ahead
        {"", ""},
        {"gestern", "gestern"},
        {"2026-13-01T10:00:00", "2026-13-01T10:00:00"},
    };
    for (const auto& [stamp, shown] : cases)
        EXPECT_EQ(fmt_when(stamp, now), shown) << stamp;
}
#endif

TEST(Utf8, ValidationAndRepair) {
    EXPECT_TRUE(is_valid_utf8("Trophäen 🎮"));
    EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(is_valid_utf8("ab\xE2\x82"));        // cut short
    EXPECT_EQ(repair_utf8("a\xFF"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(trim(" \t x y \n"), "x y");
    EXPECT_TRUE(iequals_ascii("Steam", "STEAM"));
    EXPECT_EQ(utf8_length("Trophäen 🎮"), 10u);
    EXPECT_EQ(utf8_prefix("äöü🎮x", 4), "äöü🎮");
    EXPECT_EQ(utf8_prefix("ab", 5), "ab");
}

}  // namespace
}  // namespace vopa
