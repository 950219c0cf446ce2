/*
 * Checks the rules behind three quick games: Simon's sequence playback and input, the colour-word
 * matching game, and timed arithmetic tasks. Each game takes a random source. Scripted values pin
 * exact sequences, words and tasks, and SystemRandom checks ranges and frequencies. All times are
 * seconds passed in by the test, so playback steps, pauses and the countdown are checked at exact
 * moments.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hub/minigames/quiz_rules.h"
#include "hub/minigames/simon_rules.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

TEST(SimonRules, PlaybackLightsEachButtonFor320MsWithA180MsPauseThenUnlocks) {
    test::ScriptedRandom random({2, 0});
    Simon simon(random);
    EXPECT_TRUE(simon.locked());
    EXPECT_EQ(simon.line(), (Feedback{"Merke dir die Reihenfolge.", Tone::muted}));
    // Before any level the board is locked, so presses are ignored.
    EXPECT_EQ(simon.press(0, 0), Simon::Press::ignored);

    ASSERT_TRUE(simon.next_level(100.0));
    EXPECT_EQ(simon.level(), 1);
    EXPECT_EQ(simon.line(), (Feedback{"Level 1 • anschauen …", Tone::yellow}));
    // A playback step lights its button for 0.32 s and then pauses 0.18 s. From 100.0 s, button 2
    // is lit until 100.32 s and playback ends at 100.5 s.
    EXPECT_EQ(simon.lit(100.1), 2);
    EXPECT_EQ(simon.lit(100.33), std::nullopt);
    EXPECT_EQ(simon.press(2, 100.2), Simon::Press::ignored);  // locked during playback
    EXPECT_FALSE(simon.advance(100.49));
    EXPECT_TRUE(simon.advance(100.5));
    EXPECT_FALSE(simon.locked());
    EXPECT_EQ(simon.line(), (Feedback{"Level 1 • du bist dran", Tone::text}));

    // Pressing the only button of level 1 completes the sequence and locks the board until the
    // next level begins.
    EXPECT_EQ(simon.press(2, 101.0), Simon::Press::sequence_done);
    EXPECT_EQ(simon.line(), (Feedback{"Richtig!", Tone::green}));
    EXPECT_TRUE(simon.locked());
    EXPECT_FALSE(simon.advance(101.64));
    // A late tick still starts exactly one next level, whose playback runs from that tick.
    EXPECT_TRUE(simon.advance(102.0));
    EXPECT_EQ(simon.level(), 2);
    EXPECT_EQ(simon.sequence(), (std::vector<int>{2, 0}));
    // Level 2 plays from 102.0 s: button 2 until 102.32 s, a pause, then button 0 from 102.5 s.
    // The board unlocks at 103.0 s, after two 0.5 s steps.
    EXPECT_EQ(simon.lit(102.1), 2);
    EXPECT_EQ(simon.lit(102.4), std::nullopt);
    EXPECT_EQ(simon.lit(102.6), 0);
    EXPECT_FALSE(simon.advance(102.99));
    EXPECT_TRUE(simon.advance(103.0));
    // The unlock does not start another level.
    EXPECT_EQ(simon.level(), 2);
}

TEST(SimonRules, StartIsIgnoredWhileEnteringAndAWrongPressResetsToLevelZero) {
    // Scripted buttons 1, 3 and 0 build levels 1 to 3, and 2 is left for the first level after the
    // reset.
    test::ScriptedRandom random({1, 3, 0, 2});
    Simon simon(random);
    double now = 0;
    // Plays levels 1 and 2 correctly, then enters level 3.
    simon.next_level(now);
    for (int level = 1; level <= 3; ++level) {
        now += 5;
        // Five seconds covers the playback of any level reached here, which is at most three steps
        // of 0.5 s.
        ASSERT_TRUE(simon.advance(now));  // playback over
        ASSERT_EQ(simon.level(), level);
        if (level == 3) break;
        // Iterates over a copy of the sequence while pressing each button in order.
        for (const int button : std::vector<int>(simon.sequence()))
            simon.press(button, now);
        now += 1;
        ASSERT_TRUE(simon.advance(now));  // next level
    }
    ASSERT_EQ(simon.sequence(), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(simon.press(1, now), Simon::Press::right);
    EXPECT_FALSE(simon.next_level(now));  // "Start" while entering
    EXPECT_EQ(simon.sequence().size(), 3u);

    // Pressing button 0 where 3 was due ends the run: the level and sequence are cleared and the
    // line names the level reached.
    EXPECT_EQ(simon.press(0, now), Simon::Press::wrong);
    EXPECT_EQ(simon.line(), (Feedback{"Falsch! Geschafft bis Level 3.", Tone::red}));
    EXPECT_EQ(simon.level(), 0);
    EXPECT_TRUE(simon.sequence().empty());
    EXPECT_EQ(simon.press(3, now), Simon::Press::ignored);
    EXPECT_FALSE(simon.advance(now + 10));

    // A new start draws afresh from the script, giving the sequence {2}.
    EXPECT_TRUE(simon.next_level(now));
    EXPECT_EQ(simon.level(), 1);
    EXPECT_EQ(simon.sequence(), std::vector<int>{2});
}

TEST(ColourMatchRules, JaIsRightForAWordInItsOwnColourAndTheCounterShowsRightOverAll) {
    // (word, colour) pairs: ROT in red, GRÜN in yellow, BLAU in blue, LILA in red.
    test::ScriptedRandom random({0, 0, 1, 3, 2, 2, 4, 0});
    ColourMatch game(random);
    EXPECT_STREQ(game.word().word.source, "ROT");
    EXPECT_EQ(game.colour(), "#ef4444");
    // Yes is right only when word and colour agree. So yes to ROT in red and no to LILA in red are
    // right, and the other two answers are wrong. The counter shows right answers over all
    // answers.
    const struct {
        bool yes;
        Feedback verdict;
    } answers[] = {
        {true, {"Richtig • 1/1", Tone::green}},
        {true, {"Falsch • 1/2", Tone::red}},
        {false, {"Falsch • 1/3", Tone::red}},
    };
    for (const auto& answer : answers)
        EXPECT_EQ(game.answer(answer.yes), answer.verdict);
    EXPECT_STREQ(game.word().word.source, "LILA");
    EXPECT_FALSE(game.agrees());
    EXPECT_EQ(game.answer(false), (Feedback{"Richtig • 2/4", Tone::green}));
}

// Over 10000 rounds, about one word in five should appear in its own colour. answer(true) moves to
// the next word whatever the verdict.
TEST(ColourMatchRules, WordAndColourAgreeAboutOneTimeInFive) {
    SystemRandom random;
    ColourMatch game(random);
    int agreeing = 0;
    constexpr int ROUNDS = 10000;
    for (int i = 0; i < ROUNDS; ++i) {
        agreeing += game.agrees() ? 1 : 0;
        game.answer(true);
    }
    EXPECT_GT(agreeing, 1600);  // about 2000; far outside chance
    EXPECT_LT(agreeing, 2400);
}

// Each row scripts the left operand, the operator and the right operand; operator draws 0, 1 and 2
// give +, - and ×.
TEST(MathBlitzRules, TasksAndTheirExpectedAnswers) {
    const struct {
        double left, op, right;
        const char* text;
        long long expected;
    } cases[] = {
        {7, 1, 12, "7 - 12 = ?", -5},
        {25, 2, 20, "25 × 20 = ?", 500},
        {2, 0, 2, "2 + 2 = ?", 4},
        {1, 0, 99, "2 + 20 = ?", 22},  // out-of-range draws clamp into 2..25 and 2..20
    };
    for (const auto& row : cases) {
        test::ScriptedRandom random({row.left, row.op, row.right});
        const ArithmeticTask task = make_task(random);
        EXPECT_EQ(task.text(), row.text);
        EXPECT_EQ(task.expected, row.expected) << row.text;
    }
    // 2000 random tasks must keep both operands in range and use all three operators.
    SystemRandom random;
    std::set<std::string_view> operators;
    for (int i = 0; i < 2000; ++i) {
        const ArithmeticTask task = make_task(random);
        ASSERT_GE(task.left, 2);
        ASSERT_LE(task.left, 25);
        ASSERT_GE(task.right, 2);
        ASSERT_LE(task.right, 20);
        operators.insert(task.op);
    }
    EXPECT_EQ(operators, (std::set<std::string_view>{"+", "-", "×"}));
}

TEST(MathBlitzRules, AnswersCountOnlyAsNumbersAndOnlyBeforeTheTimeIsUp) {
    // Three tasks of three draws each: 7 - 12, 3 × 4 and 10 + 10.
    test::ScriptedRandom random({7, 1, 12, 3, 2, 4, 10, 0, 10});
    // The game starts at 50.0 s; the seconds_left values below show a 45 s limit that ends at 95.0
    // s.
    MathBlitz game(random, 50.0);
    EXPECT_EQ(game.task().text(), "7 - 12 = ?");
    // Input that does not parse as a number yields no verdict and keeps the task.
    EXPECT_EQ(game.answer("fünf"), std::nullopt);
    EXPECT_EQ(game.answer(""), std::nullopt);
    EXPECT_EQ(game.task().text(), "7 - 12 = ?");
    // Surrounding spaces are accepted.
    EXPECT_EQ(game.answer(" -5 "), (Feedback{"Richtig! • Score: 1", Tone::green}));
    EXPECT_EQ(game.task().text(), "3 × 4 = ?");
    // A wrong answer shows the expected result and leaves the score unchanged.
    EXPECT_EQ(game.answer("13"), (Feedback{"Falsch (12) • Score: 1", Tone::red}));
    EXPECT_EQ(game.task().text(), "10 + 10 = ?");

    // seconds_left counts whole seconds elapsed: at 50.99 s none has passed, at 51.0 s one has.
    // tick returns true only when that count changes, so at 61.5 s 11 have passed (34 left) and
    // 61.9 s changes nothing.
    EXPECT_FALSE(game.tick(50.99));
    EXPECT_EQ(game.seconds_left(), 45);
    EXPECT_TRUE(game.tick(51.0));
    EXPECT_EQ(game.seconds_left(), 44);
    // A tick that comes late (a busy window thread) catches up from the clock.
    EXPECT_TRUE(game.tick(61.5));
    EXPECT_EQ(game.seconds_left(), 34);
    EXPECT_FALSE(game.tick(61.9));
    EXPECT_TRUE(game.running());

    // At 95.0 s the 45 s are used up and the game stops. Later ticks report nothing, and late
    // answers give no verdict and leave the score at 1.
    EXPECT_TRUE(game.tick(95.0));
    EXPECT_EQ(game.seconds_left(), 0);
    EXPECT_FALSE(game.running());
    EXPECT_FALSE(game.tick(200.0));
    EXPECT_EQ(game.answer("20"), std::nullopt);
    EXPECT_EQ(game.score(), 1);
}

}  // namespace
}  // namespace vopa::minigames
