/*
 * Checks the reaction test's state machine. press either starts a random wait or records the
 * reaction, and tick, given the current time, turns the pad green once the wait has passed. Times
 * are seconds passed in by the caller, so each case fixes the clock exactly. The drawn wait and
 * the measured reaction are whole milliseconds, and pad text, pad colour and line describe each
 * phase.
 */
#include "hub/minigames/reaction_rules.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

using Phase = ReactionTest::Phase;
using Pad = ReactionTest::PadColour;

TEST(ReactionTest, GoesGreenAfterTheDrawnWaitAndMeasuresTheReaction) {
    test::ScriptedRandom random({2000});
    ReactionTest test(random);
    EXPECT_EQ(test.pad_text(), "START");
    EXPECT_EQ(test.pad_colour(), Pad::rest);

    // Pressing at 100 s with a drawn wait of 2000 ms puts green at 102.0 s, which is 500 ms after
    // 101.5 s.
    test.press(100.0);
    EXPECT_EQ(test.phase(), Phase::waiting);
    EXPECT_EQ(test.wait_ms(), 2000);
    EXPECT_EQ(test.pad_text(), "WARTEN …");
    EXPECT_EQ(test.pad_colour(), Pad::waiting);
    EXPECT_EQ(test.line(), (Feedback{"Noch nicht klicken!", Tone::yellow}));
    EXPECT_EQ(test.ms_until_green(101.5), 500);

    // A timer that fires early changes nothing; the clock decides.
    EXPECT_FALSE(test.tick(101.999));
    EXPECT_EQ(test.phase(), Phase::waiting);
    // A late timer turns green when it comes, and the reaction counts from then.
    EXPECT_TRUE(test.tick(102.3));
    EXPECT_EQ(test.pad_text(), "JETZT!");
    EXPECT_EQ(test.pad_colour(), Pad::green);
    EXPECT_EQ(test.line(), (Feedback{"KLICK!", Tone::green}));
    EXPECT_FALSE(test.tick(102.4));

    // Green began at the late tick of 102.3 s, so this press measures 312.7 ms.
    test.press(102.3 + 0.3127);
    EXPECT_EQ(test.phase(), Phase::idle);
    EXPECT_EQ(test.reaction_ms(), 312);  // the fraction is cut off
    EXPECT_EQ(test.pad_text(), "312 ms\nNochmal");
    EXPECT_EQ(test.pad_colour(), Pad::green);
    EXPECT_EQ(test.line(), (Feedback{"Gut! Versuch es nochmal.", Tone::text}));
}

TEST(ReactionTest, AnEarlyPressCancelsTheWaitWithoutATime) {
    test::ScriptedRandom random({1400, 3800});
    ReactionTest test(random);
    // The first press starts a 1400 ms wait that ends at 11.4 s, so the second press at 11.0 s
    // comes too early.
    test.press(10.0);
    test.press(11.0);
    EXPECT_EQ(test.phase(), Phase::idle);
    EXPECT_EQ(test.reaction_ms(), std::nullopt);
    EXPECT_EQ(test.pad_text(), "START");
    EXPECT_EQ(test.pad_colour(), Pad::rest);
    EXPECT_EQ(test.line(), (Feedback{"Zu früh! Nochmal versuchen.", Tone::red}));
    // The cancelled wait's moment passing does not turn the pad green.
    EXPECT_FALSE(test.tick(20.0));

    // The next round draws a new wait.
    test.press(20.0);
    // The second scripted wait, 3800 ms from 20.0 s, is due at 23.8 s.
    EXPECT_EQ(test.wait_ms(), 3800);
    EXPECT_FALSE(test.tick(23.79));
    EXPECT_TRUE(test.tick(23.8));
}

// The rows cross each verdict boundary: below 250 ms, below 400 ms, at 400 ms and at 700 ms. A
// start of 123456.789 s makes the floating-point sums inexact, and the 0.25 and 0.4 rows require
// that this still yields 250 and 400, not one less.
TEST(ReactionTest, TwoHundredFiftyMillisecondsIsNoLongerVeryFast) {
    const struct {
        double reaction_s;
        int ms;
        const char* line;
    } cases[] = {
        {0.0, 0, "Sehr schnell!"},
        {0.249, 249, "Sehr schnell!"},
        {0.2499, 249, "Sehr schnell!"},
        {0.25, 250, "Gut! Versuch es nochmal."},
        {0.3999, 399, "Gut! Versuch es nochmal."},
        {0.4, 400, "Geht so. Versuch es nochmal."},
        {0.7, 700, "Zu langsam. Versuch es nochmal."},
        {24.61, 24610, "Zu langsam. Versuch es nochmal."},
    };
    for (const auto& row : cases) {
        test::ScriptedRandom random({1500});
        ReactionTest test(random);
        const double start = 123456.789;
        test.press(start);
        ASSERT_TRUE(test.tick(start + 1.5));
        test.press(start + 1.5 + row.reaction_s);
        EXPECT_EQ(test.reaction_ms(), row.ms) << row.reaction_s;
        EXPECT_EQ(test.line(), (Feedback{row.line, Tone::text})) << row.reaction_s;
    }
}

// Runs 300 rounds of start and early cancel; every drawn wait must lie between 1400 and 3800 ms
// inclusive.
TEST(ReactionTest, WaitsAreDrawnFrom1400To3800Milliseconds) {
    SystemRandom random;
    ReactionTest test(random);
    for (int i = 0; i < 300; ++i) {
        test.press(0.0);
        ASSERT_GE(test.wait_ms(), 1400);
        ASSERT_LE(test.wait_ms(), 3800);
        test.press(0.0);  // too early: back to idle
    }
}

}  // namespace
}  // namespace vopa::minigames
