/*
 * Drives the aim trainer window on a real started hub through three cases. A perfect 20-hit run
 * stores the high score and unlocks the trophy. The menus show translated names while the trainer
 * keeps key names. The sound switch is saved and silences shots. AimFixture registers the minigame
 * row, the module's settings and the trainer, then gives each window a MiniGameSupport. Its random
 * source is a ScriptedRandom the test fills per target, and its wall and steady clocks read
 * fixture fields the test advances. Sounds go to a capturing callback, not to audio.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/minigames/aim_sounds.h"
#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/ui/aim_trainer_feature.h"
#include "hub/minigames/ui/aim_trainer_game.h"
#include "hub/minigames/ui/minigames_module.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

struct AimFixture : test::HubFixture {
    AimFixture() {
        folder->ensure_exists();
        history.load();
        composition.minigames = {{"🎯", {"minigames", "Aim Training"}, {"minigames", ""}, {}}};
        switch_on_module(MINIGAME_WINDOWS_MODULE, composition, nullptr);  // the module's settings
        install_aim_trainer(composition, nullptr);
    }
    std::shared_ptr<MiniGameSupport> support() {
        // The sound files exist already, so the window draws only its targets from the script.
        test::ScriptedRandom noise;
        ensure_aim_sounds(aim_sound_dir(folder->root()), noise);
        auto random = std::make_unique<test::ScriptedRandom>();
        // The raw pointer stays usable only while the returned support owns the ScriptedRandom;
        // script_target pushes through it.
        random_ = random.get();
        // Both clocks are lambdas over fixture fields, so tests move time by assigning wall and
        // steady instead of waiting.
        return std::make_shared<MiniGameSupport>(history, std::move(random), [this] { return wall; },
                                                 [this] { return steady; });
    }
    // The next target: a "Zielscheiben" disc of radius 16 at (100, 100).
    void script_target() {
        // One call per target: the window draws these seven values when it places a target, so
        // every shot that spawns the next target needs a fresh call first.
        for (double value : {2.0, 16.0, 100.0, 100.0, 1.0, 2.2, 0.0})
            random_->push(value);
    }
    GameHub& started_hub() {
        write_settings(Json{{"setup_complete", true}});
        GameHub& hub = make_hub();
        EXPECT_TRUE(hub.start());
        return hub;
    }
    QString stats(QWidget* game) { return game->findChild<QLabel*>("aim_stats")->text(); }

    test::ScriptedRandom* random_ = nullptr;
    double wall = 3'000'000;
    double steady = 50;
    // History reads the same wall field, so its timestamps follow the test's clock.
    sessions::History history{*folder, [this] { return wall; }};
};

TEST(AimTrainerWindow, APerfectRunRecordsTheHighScoreAndTheTrophy) {
    AimFixture f;
    EXPECT_EQ(f.composition.defaults.table()["aim_sounds"], true);
    EXPECT_EQ(f.composition.defaults.table()["aim_highscore"], 0);
    GameHub& hub = f.started_hub();
    QPointer<AimTrainerGame> game = new AimTrainerGame(hub, f.support());
    std::vector<std::string> sounds;
    game->set_sound_output([&](std::string_view name) { sounds.emplace_back(name); });
    game->show();
    EXPECT_EQ(game->size(), QSize(980, 700));
    for (const SoundSpec& sound : AIM_SOUNDS)
        EXPECT_TRUE(std::filesystem::exists(f.folder->path(SOUNDS_DIR) / sound_file_name(sound.name)));
    EXPECT_EQ(f.stats(game), "Punkte 0   Score 0/100   Zeit 60   Treffer 0/0   0%   Munition 12/12");

    // Start with the space bar; the target comes from the script.
    f.script_target();
    QTest::keyClick(game, Qt::Key_Space);
    ASSERT_TRUE(game->trainer().running());
    EXPECT_EQ(game->findChild<QPushButton*>("aim_start")->text(), "LÄUFT …");

    // Each shot aims at the current target's centre, and steady moves 0.25 s each time, past the
    // minimum gap that would make a shot ignored. The next target is scripted before shooting
    // because the hit spawns it.
    for (int shot = 0; shot < 20; ++shot) {
        const AimTarget target = *game->trainer().target();
        f.steady += 0.25;
        f.script_target();
        game->shoot(target.x, target.y);
        // The reload finishes on the event loop, so the test waits for it instead of firing into
        // an empty magazine.
        if (game->trainer().reload_pending()) {
            ASSERT_TRUE(test::wait_until([&] { return !game->trainer().reload_pending(); }));
        }
    }
    EXPECT_EQ(game->trainer().hits(), 20);
    EXPECT_EQ(sounds.front(), "Pistole");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "reload"), sounds.end()) << "the twelfth shot reloads";

    // The countdown, driven by hand instead of waiting a minute.
    for (int second = 0; second < 61 && game->trainer().running(); ++second)
        game->tick();
    ASSERT_FALSE(game->trainer().running());
    ASSERT_TRUE(game->end_screen());
    EXPECT_EQ(game->end_screen()->feedback, "🏆 PERFEKT! 100/100 – Trophäe ‚Aim Perfektion‘ freigeschaltet!");
    EXPECT_EQ(game->findChild<QPushButton*>("aim_start")->text(), "NOCHMAL");
    // The stored high score and the trophy's points must both equal the trainer's final points.
    const int score = game->trainer().score();
    EXPECT_EQ(hub.settings().value(minigames::AIM_HIGHSCORE), score);
    EXPECT_NE(game->end_screen()->detail.find("Highscore " + std::to_string(score)), std::string::npos);
    const Json trophies = load_json(f.folder->path(TROPHY_FILE), Json());
    EXPECT_EQ(trophies["_local"]["aim_perfect"]["times"], 1);
    EXPECT_EQ(trophies["_local"]["aim_perfect"]["points"], score);
    game->finish();
}

// The menus show names in the interface language; the trainer, its sounds and the trophy record keep
// the key names whatever the language.
TEST(AimTrainerWindow, MenusShowTranslatedNamesAndChooseByKey) {
    AimFixture f;
    f.write_settings(Json{{"setup_complete", true}, {"language", "en"}});
    GameHub& hub = f.make_hub();
    ASSERT_TRUE(hub.start());
    QPointer<AimTrainerGame> game = new AimTrainerGame(hub, f.support());
    std::vector<std::string> sounds;
    game->set_sound_output([&](std::string_view name) { sounds.emplace_back(name); });
    auto* weapons = game->findChild<QComboBox*>("aim_weapon");
    auto* targets = game->findChild<QComboBox*>("aim_targets");
    EXPECT_EQ(weapons->itemText(0), "Pistol");
    EXPECT_EQ(weapons->itemText(5), "Custom");
    EXPECT_EQ(targets->itemText(3), "Moving discs");

    // Index 3 in each menu selects by position, yet the trainer receives the key names "Sniper"
    // and "Moving Discs", not the displayed English text.
    weapons->setCurrentIndex(3);
    targets->setCurrentIndex(3);
    EXPECT_EQ(game->trainer().weapon().name, "Sniper");
    EXPECT_EQ(game->trainer().target_mode, "Moving Discs");
    f.script_target();
    game->start_round();
    const AimTarget target = *game->trainer().target();
    game->shoot(target.x, target.y);
    // The sound callback also gets the key name, so sound lookup does not depend on the language.
    EXPECT_EQ(sounds, std::vector<std::string>{"Sniper"});
    game->finish();
}

TEST(AimTrainerWindow, SoundOffIsStoredAndSilencesEveryShot) {
    AimFixture f;
    GameHub& hub = f.started_hub();
    QPointer<AimTrainerGame> game = new AimTrainerGame(hub, f.support());
    std::vector<std::string> sounds;
    game->set_sound_output([&](std::string_view name) { sounds.emplace_back(name); });
    // One click turns sound off from its default of on. The value is saved both in the hub's
    // settings and in the settings file on disk.
    game->findChild<QCheckBox*>("aim_sound")->click();
    EXPECT_EQ(hub.settings().value(minigames::AIM_SOUNDS_ON), false);
    EXPECT_EQ(load_json(f.folder->path(SETTINGS_FILE), Json())["aim_sounds"], false);
    game->start_round();
    game->shoot(900, 20);
    // With sound off no name reaches the callback, yet the shot is still fired and counted.
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(game->trainer().shots(), 1);
    game->finish();
}

}  // namespace
}  // namespace vopa::minigames
