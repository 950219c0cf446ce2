// Wheel coalescing, first-run wizard values and the first scan's closing texts.
#include "hub/shell/shell_rules.h"

#include <gtest/gtest.h>

namespace vopa {
namespace {

TEST(WheelCoalescer, StepsPerEvent) {
    // Each pair is a delta and the steps it gives on a fresh coalescer. The sign is inverted, 120
    // is one step, and half a notch (60) still counts as one. 360 gives three, while 960 would
    // give eight but is capped at four per event. Zero gives none.
    const std::pair<int, int> cases[] = {{60, -1},  {120, -1}, {-120, 1}, {360, -3},
                                         {960, -4}, {-960, 4}, {0, 0}};
    for (auto [delta, steps] : cases) {
        WheelCoalescer wheel;
        EXPECT_EQ(wheel.add(delta), steps) << delta;
        EXPECT_EQ(wheel.pending(), steps) << delta;
    }
}

// Twenty notches of -120 queue twenty steps. take_flush hands out at most eight at a time, giving
// 8, 8, 4, and then 0 once nothing is pending.
TEST(WheelCoalescer, FastWheelIsSpentInBoundedFlushes) {
    WheelCoalescer wheel;
    for (int i = 0; i < 20; ++i)
        wheel.add(-120);
    std::vector<int> flushes;
    while (wheel.pending() != 0)
        flushes.push_back(wheel.take_flush());
    EXPECT_EQ(flushes, (std::vector<int>{8, 8, 4}));
    EXPECT_EQ(wheel.take_flush(), 0);
}

// Trims first, then cuts to 32 characters. The limit counts characters, not bytes: 31 'a' plus
// "äöü" keeps only the 'ä'. initial_display_name prefers the stored name, then the given name,
// then "Spieler".
TEST(Wizard, DisplayName) {
    EXPECT_EQ(wizard_display_name(std::string(40, 'x')), std::string(32, 'x'));
    EXPECT_EQ(wizard_display_name("  Mia  "), "Mia");
    EXPECT_EQ(wizard_display_name("    "), "");
    EXPECT_EQ(wizard_display_name(std::string(31, 'a') + "äöü"), std::string(31, 'a') + "ä")
        << "characters, not bytes";
    EXPECT_EQ(initial_display_name("", "mia"), "mia");
    EXPECT_EQ(initial_display_name("Stored", "mia"), "Stored");
    EXPECT_EQ(initial_display_name("", ""), "Spieler");
}

// German locales and the empty string give "de", and others give "en". initial_language keeps a
// stored value it knows, while the unknown "xx" falls back to the detected language.
TEST(Wizard, LanguageDetectionAndChoice) {
    EXPECT_EQ(detected_language("de-AT"), "de");
    EXPECT_EQ(detected_language("fr-FR"), "en");
    EXPECT_EQ(detected_language(""), "de");
    EXPECT_EQ(initial_language("de", detected_language("fr-FR")), "de") << "the stored default wins";
    EXPECT_EQ(initial_language("xx", "en"), "en");
}

// Comparing the whole dump checks that exactly these five keys come out in this order, with
// setup_complete set to true.
TEST(Wizard, ResultHoldsExactlyTheChosenValues) {
    EXPECT_EQ(
        wizard_result({"Mia", "en", true, false}).dump(),
        R"({"display_name":"Mia","language":"en","scan_permission":true,"online_enabled":false,"setup_complete":true})");
}

}  // namespace
}  // namespace vopa
