/*
 * Tests whole-number parsing and the number-guessing round. parse_whole_number accepts an optional
 * sign with surrounding spaces, caps huge values and rejects anything else. NumberHunt draws its
 * target from the injected random source, and each check counts a try only when the entry parses
 * as a number.
 */
#include <gtest/gtest.h>

#include "hub/minigames/guess_rules.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// A value too large for the type is capped at 1 << 62 rather than rejected.
TEST(NumberParsing, AcceptsWholeNumbersWithSignAndSpaceOnly) {
    const struct {
        const char* entry;
        std::optional<long long> number;
    } cases[] = {
        {"42", 42},          {"  7 ", 7},  {"+15", 15}, {"-3", -3},   {"0", 0},
        {"", std::nullopt},  {"   ", std::nullopt},     {"abc", std::nullopt},
        {"4 2", std::nullopt}, {"3.5", std::nullopt},   {"+", std::nullopt},
        {"--1", std::nullopt}, {"12a", std::nullopt},   {"99999999999999999999999", 1LL << 62},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(parse_whole_number(row.entry), row.number) << '"' << row.entry << '"';
    }
}

// Entries that are not numbers give a prompt and leave the count unchanged. A right guess does not
// end the round, so a later guess counts as a fourth try.
TEST(NumberHunt, CountsOnlyNumbersAndKeepsCountingAfterAHit) {
    test::ScriptedRandom random({42});
    NumberHunt round(random);
    ASSERT_EQ(round.target(), 42);

    const struct {
        const char* entry;
        Feedback feedback;
        int tries;
    } moves[] = {
        {"", {"Bitte eine Zahl eingeben.", Tone::yellow}, 0},
        {"zweiundvierzig", {"Bitte eine Zahl eingeben.", Tone::yellow}, 0},
        {"0", {"Zu klein ↑", Tone::yellow}, 1},
        {"101", {"Zu groß ↓", Tone::yellow}, 2},
        {" 42 ", {"Richtig! 3 Versuche 🎉", Tone::green}, 3},
        {"42", {"Richtig! 4 Versuche 🎉", Tone::green}, 4},
    };
    for (const auto& move : moves) {
        EXPECT_EQ(round.check(move.entry), move.feedback) << move.entry;
        EXPECT_EQ(round.tries(), move.tries) << move.entry;
    }
}

// Uses the real random source; 500 draws must all lie within 1 to 100.
TEST(NumberHunt, TargetsCoverOneToAHundred) {
    SystemRandom random;
    for (int i = 0; i < 500; ++i) {
        const int target = NumberHunt(random).target();
        ASSERT_GE(target, 1);
        ASSERT_LE(target, 100);
    }
}

}  // namespace
}  // namespace vopa::minigames
