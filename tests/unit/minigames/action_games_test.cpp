/*
 * Drives the three action minigame windows with real Qt clicks and key presses, with randomness
 * and both clocks scripted. ActionGamesFixture hands each game a MiniGameSupport built from a
 * queue of random values and lambdas that read its `wall` and `steady` fields. A test moves time
 * by changing those fields and then calls wake_now, so the games' timers fire at once. Each game
 * test closes its window and checks that exactly one history entry with the wall-clock play time
 * was written. The last test checks which catalogue rows install_action_games gives an opener.
 */
#include "hub/minigames/ui/action_games.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/ui/catch_game.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/minigames/ui/reaction_game.h"
#include "hub/minigames/ui/snake_game.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// A hub with a history and both clocks under the test's control.
struct ActionGamesFixture : test::HubFixture {
    ActionGamesFixture() {
        // The data folder is created before the history loads from it.
        folder->ensure_exists();
        history.load();
        switch_on_module(MINIGAME_WINDOWS_MODULE, composition, nullptr);  // the best scores' settings
    }

    // A started hub: the settings the best scores go to exist from the start on.
    GameHub& started_hub() {
        // Marks setup as complete so that start() does not go through the first-run setup.
        write_settings(Json{{"setup_complete", true}});
        GameHub& started = make_hub();
        EXPECT_TRUE(started.start());
        return started;
    }

    // Random draws are taken from `script` in order. The clock lambdas read the fixture's fields
    // on every call, so a later change to wall or steady is seen by the game. They capture `this`,
    // so the fixture must outlive the support.
    std::shared_ptr<MiniGameSupport> support(std::deque<double> script) {
        return std::make_shared<MiniGameSupport>(
            history, std::make_unique<test::ScriptedRandom>(std::move(script)), [this] { return wall; },
            [this] { return steady; });
    }

    // Lets the window's pending timers fire now instead of when they were set for. The games decide
    // from the clock what is due, so the test moves `steady` and then wakes them.
    static void wake_now(QWidget* window) {
        // Restarting an active timer with 0 ms makes it fire in the processEvents pass below.
        // Inactive timers stay off, so a game that stopped its clock is not woken again.
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive()) timer->start(0);
        }
        QApplication::processEvents();
    }

    // Shows that a game runs no clock, either before its first input or after it has ended.
    static bool any_timer_active(QWidget* window) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive()) return true;
        }
        return false;
    }

    // `wall` counts seconds for the history, and `steady` is the clock the games time themselves
    // by. Only differences between readings matter.
    double wall = 2'000'000;
    double steady = 500;
    sessions::History history{*folder, [this] { return wall; }};
};

QString line_text(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(name)->text();
}

// Checks that the history holds exactly one minigame entry with the given title and a duration in
// whole seconds.
void expect_one_entry(const sessions::History& history, const char* title, int duration) {
    const Json& entries = history.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["title"], title);
    EXPECT_EQ(entries[0]["launcher"], "Mini-Game");
    EXPECT_EQ(entries[0]["kind"], "minigame");
    EXPECT_EQ(entries[0]["duration"], duration);
}

// The script gives each round's wait before green in milliseconds: 2500 for the first round and
// 1400 for the second.
TEST(ReactionGameWindow, PlaysAnEarlyPressAndAMeasuredRoundThroughThePad) {
    ActionGamesFixture fixture;
    GameHub& hub = fixture.started_hub();
    QPointer<ReactionGame> game = new ReactionGame(hub, fixture.support({2500, 1400}));
    game->show();
    EXPECT_EQ(game->windowTitle(), "Reaktionstest");
    EXPECT_EQ(game->size(), QSize(620, 500));
    auto* pad = game->findChild<QPushButton*>("reaction_pad");
    EXPECT_EQ(pad->text(), "START");
    EXPECT_EQ(line_text(game, "reaction_line"), "Klicke auf Start und warte auf GRÜN.");

    QTest::mouseClick(pad, Qt::LeftButton);
    EXPECT_EQ(pad->text(), "WARTEN …");
    EXPECT_EQ(line_text(game, "reaction_line"), "Noch nicht klicken!");
    // A click 1 s into the 2500 ms wait is too early. It ends the round and stops its timer.
    fixture.steady += 1.0;
    QTest::mouseClick(pad, Qt::LeftButton);
    EXPECT_EQ(pad->text(), "START");
    EXPECT_EQ(line_text(game, "reaction_line"), "Zu früh! Nochmal versuchen.");
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));

    QTest::mouseClick(pad, Qt::LeftButton);
    // Woken before the wait is over, the pad stays dark and waits on.
    fixture.steady += 1.0;
    ActionGamesFixture::wake_now(game);
    EXPECT_EQ(pad->text(), "WARTEN …");
    fixture.steady += 0.4;
    ActionGamesFixture::wake_now(game);
    ASSERT_TRUE(test::wait_until([&] { return pad->text() == "JETZT!"; }));
    EXPECT_EQ(line_text(game, "reaction_line"), "KLICK!");

    // 0.2491 s after green is shown as 249 ms.
    fixture.steady += 0.2491;
    QTest::mouseClick(pad, Qt::LeftButton);
    EXPECT_EQ(pad->text(), "249 ms\nNochmal");
    EXPECT_EQ(line_text(game, "reaction_line"), "Sehr schnell!");

    // 12.5 s of wall time is recorded as 12. Escape closes the window.
    fixture.wall += 12.5;
    QTest::keyClick(pad, Qt::Key_Escape);
    // QPointer turns null once the window is deleted, so this wait confirms that closing also
    // frees it.
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    expect_one_entry(fixture.history, "Reaktionstest", 12);
}

TEST(SnakeGameWindow, ArrowKeysSteerTheSnakeToTheFoodAndIntoTheWall) {
    ActionGamesFixture fixture;
    GameHub& hub = fixture.started_hub();
    // Food two rows above the head; after eating it goes to the first free cell, (0, 0).
    QPointer<SnakeGame> game = new SnakeGame(hub, fixture.support({14, 8, 0, 3, 4}));
    game->show();
    EXPECT_EQ(game->windowTitle(), "Vopa Snake");
    EXPECT_EQ(game->size(), QSize(620, 520));
    EXPECT_EQ(game->findChild<QWidget*>("snake_canvas")->size(), QSize(562, 402));

    // Advances the steady clock, wakes the timers and waits until the head reaches `head`. It
    // returns the wait's result so the caller can assert on it.
    const auto step_to = [&](GridCell head, double seconds) {
        fixture.steady += seconds;
        ActionGamesFixture::wake_now(game);
        return test::wait_until([&] { return game->board().snake().front() == head; });
    };
    // Nothing moves before the first key, however long the window waits.
    EXPECT_EQ(line_text(game, "snake_line"), "Taste oder Klick zum Starten");
    fixture.steady += 5;
    ActionGamesFixture::wake_now(game);
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));
    EXPECT_EQ(game->board().snake().front(), (GridCell{14, 10}));
    QTest::keyClick(game, Qt::Key_Space);
    EXPECT_EQ(line_text(game, "snake_line"), "Pfeiltasten • Punkte: 0");

    // A wake-up before the first step is due moves nothing.
    fixture.steady += 0.05;
    ActionGamesFixture::wake_now(game);
    EXPECT_EQ(game->board().snake().front(), (GridCell{14, 10}));

    QTest::keyClick(game, Qt::Key_Left);  // the reverse of the last step: ignored
    // Up is taken, and 0.11 s after the start (0.05 + 0.06) the head is one row higher.
    QTest::keyClick(game, Qt::Key_Up);
    ASSERT_TRUE(step_to({14, 9}, 0.06));
    // Down would reverse Up and is refused, so the next step eats the food at (14, 8). The score
    // becomes 1 and the snake grows to four cells.
    QTest::keyClick(game, Qt::Key_Down);  // reverse again
    ASSERT_TRUE(step_to({14, 8}, 0.11));
    EXPECT_EQ(game->board().score(), 1);
    EXPECT_EQ(game->board().snake().size(), 4u);
    EXPECT_EQ(line_text(game, "snake_line"), "Pfeiltasten • Punkte: 1");

    // Up into the top wall, one step per 108 ms now.
    for (int row = 7; row >= 0; --row)
        ASSERT_TRUE(step_to({14, row}, 0.108)) << row;
    // One step above row 0 leaves the board and ends the game.
    fixture.steady += 0.108;
    ActionGamesFixture::wake_now(game);
    ASSERT_TRUE(test::wait_until([&] { return !game->board().alive(); }));
    EXPECT_EQ(line_text(game, "snake_line"), "Spiel vorbei • 1 Punkt");
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));
    EXPECT_EQ(line_text(game, "result_summary"), "Spiel vorbei • 1 Punkt");
    EXPECT_EQ(line_text(game, "result_best"), "Neue Bestleistung!");
    // The new best score is stored in the hub settings under SNAKE_BEST.
    EXPECT_EQ(hub.settings().value(SNAKE_BEST), 1);

    // "Nochmal" lays out a fresh board in the same window that again waits for the first key.
    QTest::mouseClick(game->findChild<QPushButton*>("play_again"), Qt::LeftButton);
    EXPECT_EQ(game->board().snake().front(), (GridCell{14, 10}));
    EXPECT_EQ(game->board().score(), 0);
    EXPECT_EQ(game->board().food(), (GridCell{3, 4}));
    EXPECT_EQ(line_text(game, "snake_line"), "Taste oder Klick zum Starten");
    fixture.steady += 5;
    ActionGamesFixture::wake_now(game);
    EXPECT_EQ(game->board().snake().front(), (GridCell{14, 10}));

    // Two rounds were played but only one entry is written for the window, with the 30 s of wall
    // time.
    fixture.wall += 30;
    game->close();
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    expect_one_entry(fixture.history, "Vopa Snake", 30);
}

TEST(CatchVopaGameWindow, ClicksOnTheTargetCountUntilTheThirtySecondsAreOver) {
    ActionGamesFixture fixture;
    GameHub& hub = fixture.started_hub();
    // Each pair of script values places the target, whose centre lies 28 px further right and
    // down. For example, 100 and 120 give (128, 148), and 400 and 300 give (428, 328).
    QPointer<CatchVopaGame> game = new CatchVopaGame(hub, fixture.support({100, 120, 400, 300, 50, 60}));
    game->show();
    EXPECT_EQ(game->windowTitle(), "Vopa Fangen");
    EXPECT_EQ(game->size(), QSize(650, 540));
    auto* canvas = game->findChild<QWidget*>("catch_canvas");
    EXPECT_EQ(canvas->size(), QSize(592, 422));
    EXPECT_EQ(game->target_centre(), QPoint(128, 148));

    // No clock runs before the first click, and that click only starts the round.
    EXPECT_EQ(line_text(game, "catch_line"), "Taste oder Klick zum Starten");
    fixture.steady += 10;
    ActionGamesFixture::wake_now(game);
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));
    // The first click only starts the round and scores nothing, even on the target.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, game->target_centre());
    EXPECT_EQ(line_text(game, "catch_line"), "30 Sekunden • 0 Treffer");

    // Two left clicks on the target score. The right click and the click far from the target do
    // not.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, game->target_centre());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, game->target_centre());
    QTest::mouseClick(canvas, Qt::RightButton, {}, game->target_centre());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(500, 20));
    EXPECT_EQ(line_text(game, "catch_line"), "30 Sekunden • 2 Treffer");

    // One second on, the countdown shows 29 and the tick moves the target to the next scripted
    // place.
    fixture.steady += 1.0;
    ActionGamesFixture::wake_now(game);
    ASSERT_TRUE(test::wait_until([&] { return line_text(game, "catch_line") == "29 Sekunden • 2 Treffer"; }));
    EXPECT_EQ(game->target_centre(), QPoint(428, 328));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, game->target_centre());
    EXPECT_EQ(line_text(game, "catch_line"), "29 Sekunden • 3 Treffer");

    // Thirty seconds on, a click does not count even before the timer has noticed.
    fixture.steady += 29.0;
    // This click ends the round with 3 hits, stops every timer and stores 3 as CATCH_BEST.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, game->target_centre());
    EXPECT_EQ(line_text(game, "catch_line"), "Zeit! 3 Treffer");
    EXPECT_EQ(game->round().score(), 3);
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));
    EXPECT_EQ(line_text(game, "result_summary"), "Zeit! 3 Treffer");
    EXPECT_EQ(hub.settings().value(CATCH_BEST), 3);

    // "Nochmal" resets the score to 0 and places the target from the script's 50 and 60, with its
    // centre at (78, 88). No timer runs until the next first click.
    QTest::mouseClick(game->findChild<QPushButton*>("play_again"), Qt::LeftButton);
    EXPECT_EQ(game->round().score(), 0);
    EXPECT_EQ(game->target_centre(), QPoint(78, 88));
    EXPECT_EQ(line_text(game, "catch_line"), "Taste oder Klick zum Starten");
    EXPECT_FALSE(ActionGamesFixture::any_timer_active(game));

    // Escape closes the window, and 31 s of wall time go into the single entry.
    fixture.wall += 31;
    QTest::keyClick(game, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));
    expect_one_entry(fixture.history, "Vopa Fangen", 31);
}

// Only the three action-game rows get an opener; the fourth keeps an empty one. Each opener
// creates its window as a child of the hub, which is how findChild finds it.
TEST(ActionGamesCatalogue, TheThreeRowsOpenTheirWindows) {
    ActionGamesFixture fixture;
    fixture.composition.minigames = {{"⚡", {"minigames", "Reaktionstest"}, {"minigames", ""}, {}},
                                     {"🐍", {"minigames", "Vopa Snake"}, {"minigames", ""}, {}},
                                     {"🍏", {"minigames", "Vopa Fangen"}, {"minigames", ""}, {}},
                                     {"🔢", {"minigames", "Zahlenjagd"}, {"minigames", ""}, {}}};
    // The openers are installed into the composition before the hub is built from it.
    install_action_games(fixture.composition, fixture.support({}));
    GameHub& hub = fixture.started_hub();
    EXPECT_FALSE(fixture.composition.minigames[3].open);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(fixture.composition.minigames[i].open) << i;
        fixture.composition.minigames[i].open(hub);
    }
    EXPECT_NE(hub.findChild<ReactionGame*>(), nullptr);
    EXPECT_NE(hub.findChild<SnakeGame*>(), nullptr);
    EXPECT_NE(hub.findChild<CatchVopaGame*>(), nullptr);
}

}  // namespace
}  // namespace vopa::minigames
