/*
 * Pins the aim trainer's rules without any window: the 0–100 rating from hits, shots and round
 * length, the coaching text chosen from rating and accuracy, the AimTrainer's shooting, reloading,
 * countdown and target movement, and how the perfect-run trophy record merges repeated unlocks.
 * The trainer draws every random value from a ScriptedRandom, so TrainerFixture::start queues the
 * exact draws that place the first target. Each test then aims at known coordinates with explicit
 * timestamps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/minigames/aim_rules.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

TEST(AimRating, WeighsAccuracyAndPace) {
    struct Row {
        int hits, shots, duration, rating;
    };
    // 20/20 in 60, 10/10 in 30 and 40/40 in 120 all rate 100, so the same hits per second score
    // alike at any duration. 1/1 in 60 falls to 86 despite perfect accuracy.
    const std::vector<Row> rows = {
        {20, 20, 60, 100}, {19, 20, 60, 95}, {0, 0, 60, 0},   {10, 10, 30, 100},
        {10, 20, 60, 50},  {40, 40, 120, 100}, {1, 1, 60, 86}, {13, 20, 90, 62},
    };
    for (const Row& row : rows)
        EXPECT_EQ(performance_score(row.hits, row.shots, row.duration), row.rating)
            << row.hits << "/" << row.shots << " in " << row.duration;
}

TEST(AimFeedback, CoachesByRatingAndTips) {
    struct Row {
        int rating;
        double accuracy;
        int hits, shots, duration;
        std::string text;
    };
    // Ratings 100, 95 and 90 each get their own line. Every row below 90 shares the "Bleib dran"
    // opening and differs only in the tip, which varies with accuracy, shots and pace. An 89 with
    // good accuracy and pace gets the generic tip.
    const std::vector<Row> rows = {
        {100, 100, 20, 20, 60, "🏆 PERFEKT! 100/100 – Trophäe ‚Aim Perfektion‘ freigeschaltet!"},
        {95, 95, 19, 20, 60, "🎉 Gratulation! 95/100 – richtig starkes Aim!"},
        {90, 90, 18, 20, 60, "🔥 Sehr stark: 90/100. Nur noch ein Punkt bis zur Gratulationszone!"},
        {0, 0, 0, 0, 60,
         "💪 Bleib dran! 0/100. Tipp: ruhiger zielen und erst schießen, wenn das Fadenkreuz sitzt; Ziele etwas "
         "schneller erfassen, ohne hektisch zu werden."},
        {85, 85, 17, 20, 30,
         "💪 Bleib dran! 85/100. Tipp: Fehlschüsse reduzieren – Genauigkeit bringt den größten Score-Schub."},
        {40, 40, 20, 50, 60,
         "💪 Bleib dran! 40/100. Tipp: ruhiger zielen und erst schießen, wenn das Fadenkreuz sitzt; weniger "
         "Dauerfeuer, dafür kontrollierte Schüsse."},
        {89, 98, 9, 9, 60, "💪 Bleib dran! 89/100. Tipp: Ziele etwas schneller erfassen, ohne hektisch zu werden."},
        {89, 95, 40, 42, 120, "💪 Bleib dran! 89/100. Tipp: weiter üben – du bist schon nah an 90."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(aim_feedback(row.rating, row.accuracy, row.hits, row.shots, row.duration), row.text)
            << row.rating;
}

// A trainer whose first target is a still "Zielscheiben" disc of radius 16 at (100, 100).
struct TrainerFixture : ::testing::Test {
    TrainerFixture() { trainer.target_mode = "Zielscheiben"; }
    // trainer.start consumes the six values in this order. Queuing them in another order would
    // move the target away from (100, 100) and from every coordinate the tests shoot at.
    void start(double now) {
        random.push(16);   // radius
        random.push(100);  // x
        random.push(100);  // y
        random.push(1);    // sign
        random.push(2.2);  // dx
        random.push(0);    // dy
        ASSERT_TRUE(trainer.start(now));
    }
    test::ScriptedRandom random;
    AimTrainer trainer{random};
};

TEST_F(TrainerFixture, AFreshSmallTargetGivesTheFullBonusAndMissesNeverGoBelowZero) {
    start(8.0);
    EXPECT_EQ(trainer.stats_line(), "Punkte 0   Score 0/100   Zeit 60   Treffer 0/0   0%   Munition 12/12");
    AimTrainer::Shot miss = trainer.shoot(400, 400, 8.0);
    EXPECT_EQ(miss.outcome, AimTrainer::Outcome::miss);
    EXPECT_EQ(trainer.score(), 0);
    EXPECT_EQ(trainer.shoot(100, 100, 8.125).outcome, AimTrainer::Outcome::ignored) << "sooner than 0.16 s";
    AimTrainer::Shot hit = trainer.shoot(100 + 18, 100, 8.25);  // radius 16 + Pistole bonus 2
    ASSERT_EQ(hit.outcome, AimTrainer::Outcome::hit);
    EXPECT_EQ(hit.gain, 100 + (700 - 65) + 108);  // a quarter second after it appeared
    EXPECT_EQ(hit.flash_y, 70);
    // Traced: the miss and the hit count as two shots and cost two of the twelve rounds, while the
    // ignored shot at 8.125 counts as neither.
    EXPECT_EQ(trainer.shots(), 2);
    EXPECT_EQ(trainer.hits(), 1);
    EXPECT_EQ(trainer.ammo(), 10);
}

TEST_F(TrainerFixture, HitRadiusFollowsTheWeaponButNeverBelowSeven) {
    trainer.select_weapon("Sniper");
    start(0);
    EXPECT_EQ(trainer.shoot(100 + 12, 100, 1).outcome, AimTrainer::Outcome::miss);  // 16 − 5 = 11
    // customize changes the current weapon's values; its third argument here pushes the computed
    // hit radius below the floor of 7.
    trainer.customize(20, 30, -10, 1.0);
    EXPECT_EQ(trainer.shoot(100 + 7, 100, 2).outcome, AimTrainer::Outcome::hit) << "16 − 10 = 6, raised to 7";
    // Selecting another weapon after customize still yields that weapon's own reload time of 1150
    // ms.
    trainer.select_weapon("Shotgun");
    EXPECT_EQ(trainer.weapon().reload_ms, 1150);
}

TEST_F(TrainerFixture, AnEmptyMagazineReloadsAndTheRunEndsAfterItsDuration) {
    trainer.select_weapon("Sniper");
    start(0);
    // Shots at (900, 20) land far from the target, so only ammo and shot counts move. The Sniper's
    // fifth shot empties its magazine and is the only one flagged for reload.
    for (int shot = 1; shot <= 5; ++shot) {
        const AimTrainer::Shot fired = trainer.shoot(900, 20, shot);
        EXPECT_EQ(fired.reload, shot == 5);
    }
    // With the magazine empty the shot is refused and, as the unchanged count of 5 shows, not
    // counted.
    const AimTrainer::Shot empty = trainer.shoot(900, 20, 7);
    EXPECT_EQ(empty.outcome, AimTrainer::Outcome::empty);
    EXPECT_EQ(trainer.shots(), 5);
    EXPECT_TRUE(trainer.reload());
    EXPECT_FALSE(trainer.reload()) << "one pending reload at a time";
    trainer.finish_reload();
    EXPECT_EQ(trainer.ammo(), 5);
    EXPECT_FALSE(trainer.reload()) << "a full magazine needs no reload";

    // Each tick takes one second off the 60-second round and returns nothing until the last, so 59
    // ticks leave one second.
    for (int second = 59; second >= 1; --second) {
        EXPECT_FALSE(trainer.tick());
        EXPECT_EQ(trainer.seconds_left(), second);
    }
    // The sixtieth tick ends the round and returns its result. With no hits the rating is 0, the
    // target is gone and later shots are ignored.
    const auto end = trainer.tick();
    ASSERT_TRUE(end);
    EXPECT_FALSE(trainer.running());
    EXPECT_FALSE(trainer.target());
    EXPECT_EQ(end->rating, 0);
    EXPECT_EQ(trainer.shoot(100, 100, 100).outcome, AimTrainer::Outcome::ignored);
}

TEST_F(TrainerFixture, TargetsBounceOffTheCanvasEdges) {
    start(0);
    AimTarget before = *trainer.target();
    trainer.move();
    EXPECT_DOUBLE_EQ(trainer.target()->x, before.x + before.dx);
    // Over 2000 steps, x must stay between the radius plus 8 from the left edge and the width
    // minus 8 minus the radius, with a tolerance of 3 for a step that overshoots before it
    // bounces.
    for (int step = 0; step < 2000; ++step) {
        trainer.move();
        const AimTarget& t = *trainer.target();
        ASSERT_GE(t.x, t.r + 8 - 3);
        ASSERT_LE(t.x, AIM_CANVAS_WIDTH - 8 - t.r + 3);
    }
}

TEST(AimTrophy, KeepsTheBestPointsAndTheFirstUnlock) {
    // A cache that is not a JSON object still ends up holding the record under "_local".
    Json cache = "not an object";
    record_aim_perfect(cache, 3000, 100.0, "SMG", "first");
    record_aim_perfect(cache, 2500, 95.24, "Rifle", "second");
    // Merging rule traced: points keep the higher 3000 of the two runs. Accuracy and weapon come
    // from the latest call, with accuracy rounded to one decimal (95.24 to 95.2). unlocked_at
    // keeps the first stamp, and times counts both calls.
    const Json& record = cache["_local"]["aim_perfect"];
    EXPECT_EQ(record["title"], "Aim Perfektion");
    EXPECT_EQ(record["score"], 100);
    EXPECT_EQ(record["points"], 3000);
    EXPECT_DOUBLE_EQ(record["accuracy"].get<double>(), 95.2);
    EXPECT_EQ(record["weapon"], "Rifle");
    EXPECT_EQ(record["unlocked_at"], "first");
    EXPECT_EQ(record["times"], 2);
}

}  // namespace
}  // namespace vopa::minigames
