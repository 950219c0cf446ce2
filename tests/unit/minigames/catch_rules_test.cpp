#include "hub/minigames/catch_rules.h"

#include <gtest/gtest.h>

#include "hub/minigames/step_clock.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

constexpr double T0 = 5000.25;  // an arbitrary steady clock reading at opening

TEST(CatchRound, TheTargetJumpsAtOnceAndThenEvery720Milliseconds) {
    test::ScriptedRandom random({100, 200, 300, 50, 0, 999});
    CatchRound round(random, T0);
    EXPECT_EQ(round.x(), 100);
    EXPECT_EQ(round.y(), 200);
    EXPECT_EQ(round.line(), (Feedback{"30 Sekunden • 0 Treffer", Tone::muted}));
    EXPECT_EQ(round.ms_until_next(T0), 720);

    round.tick(T0 + 0.719);
    EXPECT_EQ(round.x(), 100);
    round.tick(T0 + 0.72);
    EXPECT_EQ(round.x(), 300);
    EXPECT_EQ(round.y(), 50);
    EXPECT_EQ(round.ms_until_next(T0 + 0.72), 280);  // the next second comes first
    // A late call that missed several moves jumps once; positions stay in the field.
    round.tick(T0 + 3.0);
    EXPECT_EQ(round.x(), 5);
    EXPECT_EQ(round.y(), 355);
    EXPECT_EQ(round.seconds_left(), 27);
    round.tick(T0 + 3.1);
    EXPECT_EQ(round.x(), 5);
}

TEST(CatchRound, HitsCountOnTheCircleOrTheWordUntilTheTimeIsUp) {
    // Every jump lands on (200, 100): the target's centre stays at (227, 127).
    test::ScriptedRandom random;
    for (int i = 0; i < 50; ++i) {
        random.push(200);
        random.push(100);
    }
    CatchRound round(random, T0);
    const struct {
        double at;
        double x, y;
        bool on_word;
        bool counts;
        Feedback line;
    } clicks[] = {
        {0.1, 227, 127, false, true, {"30 Sekunden • 1 Treffer", Tone::muted}},
        {0.2, 227, 127, false, true, {"30 Sekunden • 2 Treffer", Tone::muted}},       // same spot again
        {0.3, 227 + 27, 127, false, true, {"30 Sekunden • 3 Treffer", Tone::muted}},  // on the rim
        {0.4, 201, 101, false, false, {"30 Sekunden • 3 Treffer", Tone::muted}},      // corner of the box
        {0.5, 10, 10, true, true, {"30 Sekunden • 4 Treffer", Tone::muted}},
        {1.0, 227, 127, false, true, {"29 Sekunden • 5 Treffer", Tone::muted}},
        {29.99, 227, 127, false, true, {"1 Sekunden • 6 Treffer", Tone::muted}},
        // No timer call has ended the round yet: the clock alone decides.
        {30.0, 227, 127, false, false, {"Zeit! 6 Treffer", Tone::green}},
        {31.0, 227, 127, true, false, {"Zeit! 6 Treffer", Tone::green}},
    };
    for (const auto& click : clicks) {
        EXPECT_EQ(round.click(T0 + click.at, click.x, click.y, click.on_word), click.counts) << click.at;
        EXPECT_EQ(round.line(), click.line) << click.at;
    }
    EXPECT_FALSE(round.running());
    EXPECT_EQ(round.score(), 6);
    EXPECT_EQ(round.seconds_left(), 0);
}

TEST(CatchRound, TheTargetStaysWhereItWasWhenTimeRanOut) {
    test::ScriptedRandom random;
    CatchRound round(random, T0);
    for (int ms = 0; ms <= 29'520; ms += 720)
        round.tick(T0 + ms / 1000.0);
    random.push(400);
    random.push(300);
    round.tick(T0 + 30.0);
    round.tick(T0 + 30.24);  // when the next move would have been due
    EXPECT_FALSE(round.running());
    EXPECT_NE(round.x(), 400);
    EXPECT_EQ(round.line(), (Feedback{"Zeit! 0 Treffer", Tone::green}));
}

TEST(StepClock, StepsFollowTheClockNotTheTimerCalls) {
    StepClock clock;
    clock.start(10.0, 110);
    const struct {
        double now;
        bool due;
        int wait_ms;
    } checks[] = {
        {10.0, false, 110}, {10.05, false, 60}, {10.1099, false, 1}, {10.11, true, 0}, {10.2, true, 0}};
    for (const auto& check : checks) {
        EXPECT_EQ(clock.due(check.now), check.due) << check.now;
        EXPECT_EQ(clock.ms_until_due(check.now), check.wait_ms) << check.now;
    }
    // A step taken 30 ms late: the next is due 110 ms after the previous due time, not after the call.
    clock.advance(10.14, 110);
    EXPECT_DOUBLE_EQ(clock.due_at(), 10.22);
    // A stall longer than a step: no burst of missed steps, the next one follows a whole step later.
    clock.advance(10.6, 55);
    EXPECT_DOUBLE_EQ(clock.due_at(), 10.655);
}

}  // namespace
}  // namespace vopa::minigames
