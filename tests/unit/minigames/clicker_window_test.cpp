/*
 * Drives the Qt clicker window inside a started hub: presses and purchases through real button
 * clicks, the trophy popup, saving when the window or the hub closes, reopening from the stored
 * file, grouped numbers and texts in the interface language, and a catalogue that keeps one
 * clicker open at a time. ClickerWindowFixture sets up a HubFixture with one catalogue row and a
 * History on a fixed wall clock. It hands out MiniGameSupport built over that history, and reads
 * the stored clicker file back. Open windows are found among QApplication's top-level widgets, and
 * QPointer shows when a finished window has been deleted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/minigames/ui/clicker_feature.h"
#include "hub/minigames/ui/clicker_game.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

struct ClickerWindowFixture : test::HubFixture {
    ClickerWindowFixture() {
        folder->ensure_exists();
        history.load();
        composition.minigames = {
            {"🍏", {"minigames", "Vopa Clicker"}, {"minigames", "Klicken und Highscore jagen."}, {}}};
    }
    // Each call builds a new MiniGameSupport with its own scripted random but the shared history
    // and wall clock.
    std::shared_ptr<MiniGameSupport> support() {
        return std::make_shared<MiniGameSupport>(history, std::make_unique<test::ScriptedRandom>(),
                                                 [this] { return wall; });
    }
    // The started hub over these settings (the first-run wizard counted as done).
    GameHub& started_hub(Json settings = Json::object()) {
        settings["setup_complete"] = true;
        write_settings(settings);
        GameHub& hub = make_hub();
        EXPECT_TRUE(hub.start());
        return hub;
    }
    Json stored_state() { return load_json(folder->path(CLICKER_FILE), Json()); }
    // Buttons are tried first; a label lookup is dereferenced without a check, so the named widget
    // must exist.
    QString text_of(QWidget* window, const char* name) {
        if (auto* button = window->findChild<QPushButton*>(name)) return button->text();
        return window->findChild<QLabel*>(name)->text();
    }
    // Windows that have finished but are not deleted yet still count as top-level widgets, so they
    // are skipped.
    std::vector<ClickerGame*> open_clickers() {
        std::vector<ClickerGame*> open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* clicker = dynamic_cast<ClickerGame*>(window); clicker && !clicker->finished())
                open.push_back(clicker);
        return open;
    }

    double wall = 2'000'000;
    sessions::History history{*folder, [this] { return wall; }};
};

// The stored state has score 40 and 19 presses, so the first press is the twentieth: it grants the
// auto-clicker and makes the total 41. Nine more presses bring the score to 50, the first
// auto-clicker's price. Buying it raises cps to 2 and spends the score to 0, and the stored file
// and the history must show exactly that after closing.
TEST(ClickerWindow, PressesBuyAndTrophiesShowAndTheStateSurvivesReopening) {
    ClickerWindowFixture f;
    write_store(f.folder->path(CLICKER_FILE), Json{{"score", 40}, {"total", 40}, {"manual", 19}});
    GameHub& hub = f.started_hub();
    QPointer<ClickerGame> game = new ClickerGame(hub, f.support());
    game->show();
    EXPECT_EQ(game->size(), QSize(820, 610));
    EXPECT_EQ(f.text_of(game, "clicker_score"), "40");
    // 40 points are below the first auto-clicker's price of 50.
    EXPECT_FALSE(game->findChild<QPushButton*>("clicker_buy_auto")->isEnabled());

    QTest::mouseClick(game->findChild<QPushButton*>("clicker_button"), Qt::LeftButton);
    EXPECT_EQ(hub.status_var().get(), "Auto-Klicker freigeschaltet: +1 Klick/Sek.");
    EXPECT_EQ(f.text_of(game, "clicker_rate"), "1 / Sek.   •   +1 pro Klick");
    EXPECT_EQ(f.text_of(game, "clicker_next"), "Nächste Trophäe: Nicht schlecht  •  41 / 50");
    // The popup window appears later than the click, so the test polls until one is visible.
    ASSERT_TRUE(test::wait_until([] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "trophy_popup" && window->isVisible()) return true;
        return false;
    }));
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(game->findChild<QPushButton*>("clicker_button"), Qt::LeftButton);
    auto* auto_button = game->findChild<QPushButton*>("clicker_buy_auto");
    ASSERT_TRUE(auto_button->isEnabled()) << "50 points reach the first auto-clicker's price";
    EXPECT_EQ(auto_button->text(), "🤖 Auto-Klicker  Lv.0\n+1/Sek.   •   50 🍏");
    QTest::mouseClick(auto_button, Qt::LeftButton);
    EXPECT_EQ(game->play().state().cps, 2);
    EXPECT_EQ(game->play().state().total, 50);

    QTest::keyClick(game, Qt::Key_Escape);
    // Escape ends the window, but deletion happens later, so the test waits until the QPointer
    // clears.
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    const Json stored = f.stored_state();
    EXPECT_EQ(stored["score"], 0);
    EXPECT_EQ(stored["total"], 50);
    EXPECT_EQ(stored["manual"], 29);
    EXPECT_EQ(stored["auto"], 1);
    EXPECT_EQ(stored["starter"], true);
    const Json trophies = load_json(f.folder->path(TROPHY_FILE), Json());
    EXPECT_TRUE(trophies["__vopa_local__"].contains("click_20"));
    EXPECT_TRUE(trophies["__vopa_local__"].contains("click_50"));
    EXPECT_EQ(f.history.entries().back()["title"], "Vopa Clicker");

    // A new window loads what the closed one saved, so cps, presses and the next-trophy line
    // continue from there.
    QPointer<ClickerGame> again = new ClickerGame(hub, f.support());
    EXPECT_EQ(again->play().state().cps, 2);
    EXPECT_EQ(again->play().state().manual, 29);
    EXPECT_EQ(f.text_of(again, "clicker_next"), "Nächste Trophäe: Warmgeklickt  •  50 / 100");
    again->finish();
}

// The same stored state is shown with "de" and with the mixed-case code "EN-gb": the thousands
// separator and the texts follow the language, while the window title is the same in both.
TEST(ClickerWindow, NumbersAreGroupedAndTextsWrittenInTheInterfaceLanguage) {
    struct Case {
        const char* language;
        const char* score;
        const char* next;
        const char* power;
    };
    for (const Case& c : {Case{"de", "1.234.567", "Alle Klicker-Trophäen freigeschaltet!",
                               "👆 Klickstärke  Lv.0\n+1 pro Klick   •   100 🍏"},
                          Case{"EN-gb", "1,234,567", "All clicker achievements unlocked!",
                               "👆 Click power  Lv.0\n+1 per click   •   100 🍏"}}) {
        SCOPED_TRACE(c.language);
        ClickerWindowFixture f;
        write_store(f.folder->path(CLICKER_FILE),
                    Json{{"score", 1234567}, {"total", 1234567}, {"manual", 20}, {"starter", true}});
        GameHub& hub = f.started_hub(Json{{"language", c.language}});
        QPointer<ClickerGame> game = new ClickerGame(hub, f.support());
        EXPECT_EQ(f.text_of(game, "clicker_score"), c.score);
        EXPECT_EQ(f.text_of(game, "clicker_next"), c.next);
        EXPECT_EQ(f.text_of(game, "clicker_buy_power"), c.power);
        EXPECT_EQ(game->windowTitle(), "Vopa Clicker");
        game->finish();
    }
}

// install_clicker_feature supplies the catalogue row's open action. While a clicker is open,
// opening again brings that window forward instead of building a second one. Once it has ended, a
// new window loads the saved state.
TEST(ClickerWindow, ASecondOpenBringsTheOpenClickerForwardAndTheHubsCloseSavesIt) {
    ClickerWindowFixture f;
    install_clicker_feature(f.composition, f.support(), {});
    GameHub& hub = f.started_hub();
    f.composition.minigames[0].open(hub);
    ASSERT_EQ(f.open_clickers().size(), 1u);
    QPointer<ClickerGame> game = f.open_clickers()[0];
    for (int i = 0; i < 5; ++i)
        game->click();
    f.composition.minigames[0].open(hub);
    ASSERT_EQ(f.open_clickers().size(), 1u) << "no second window with its own copy of the state";
    EXPECT_EQ(f.open_clickers()[0], game.data());

    game->finish();
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    EXPECT_EQ(f.stored_state()["manual"], 5);
    f.composition.minigames[0].open(hub);
    ASSERT_EQ(f.open_clickers().size(), 1u) << "after the window ended, the next open makes a new one";
    game = f.open_clickers()[0];
    EXPECT_EQ(game->play().state().manual, 5);

    // The hub closes with the clicker open, well before its autosave: nothing is lost.
    for (int i = 0; i < 3; ++i)
        game->click();
    // Closing the hub ends the open clicker and its presses reach the file, without waiting for an
    // autosave.
    hub.on_close();
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    EXPECT_EQ(f.stored_state()["manual"], 8);
    EXPECT_EQ(f.stored_state()["total"], 8);
}

}  // namespace
}  // namespace vopa::minigames
