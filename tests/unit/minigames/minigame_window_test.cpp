/*
 * Drives the number-guessing window with real Qt key and mouse events and checks what it writes to
 * the session history. The fixture supplies a history in its folder and a hand-set wall clock.
 * support() bundles that history, a scripted random source and the clock into a MiniGameSupport
 * that windows can share. Each window draws its target from that source when constructed and
 * records one entry when it finishes, while closing the hub deletes open windows without
 * recording.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "hub/minigames/ui/guess_game.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

struct MiniGameFixture : test::HubFixture {
    MiniGameFixture() {
        folder->ensure_exists();
        history.load();
    }

    std::shared_ptr<MiniGameSupport> support(std::deque<double> script) {
        return std::make_shared<MiniGameSupport>(history, std::make_unique<test::ScriptedRandom>(std::move(script)),
                                                 [this] { return wall; });
    }

    // Wall-clock seconds read by both the history and the games; tests advance it by hand. It is
    // declared before history, so it is initialized by the time history is built with a clock that
    // reads it.
    double wall = 1'000'000;
    sessions::History history{*folder, [this] { return wall; }};
};

// Clears the entry first so each guess replaces the previous text, then types and presses Return
// to submit the way a player does.
void type_and_return(QWidget* window, const char* text) {
    auto* entry = window->findChild<QLineEdit*>("guess_entry");
    entry->clear();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

QString result_of(QWidget* window) {
    return window->findChild<QLabel*>("guess_result")->text();
}

TEST(GuessGameWindow, PlaysThroughRealInputAndWritesOneHistoryEntryOnEscape) {
    MiniGameFixture fixture;
    GameHub& hub = fixture.make_hub();
    const double opened = fixture.wall;
    QPointer<GuessGame> game = new GuessGame(hub, fixture.support({57}));
    game->show();
    EXPECT_EQ(game->windowTitle(), "Zahlenjagd");
    EXPECT_EQ(game->size(), QSize(620, 500));
    EXPECT_EQ(game->minimumSize(), game->maximumSize());  // not resizable

    // Text that is not a number only gives a hint and is not a try, so the three tries are 12, 80
    // and 57.
    type_and_return(game, "hallo");
    EXPECT_EQ(result_of(game), "Bitte eine Zahl eingeben.");
    type_and_return(game, "12");
    EXPECT_EQ(result_of(game), "Zu klein ↑");
    type_and_return(game, "80");
    EXPECT_EQ(result_of(game), "Zu groß ↓");
    // The entry is emptied after each submitted guess.
    EXPECT_EQ(game->findChild<QLineEdit*>("guess_entry")->text(), "");
    QTest::mouseClick(game->findChild<QLineEdit*>("guess_entry"), Qt::LeftButton);
    game->findChild<QLineEdit*>("guess_entry")->setText("57");
    // The check button submits the entry just as Return does.
    QTest::mouseClick(game->findChild<QPushButton*>("guess_check"), Qt::LeftButton);
    EXPECT_EQ(result_of(game), "Richtig! 3 Versuche 🎉");
    EXPECT_EQ(game->round().tries(), 3);

    // After 95.6 s of play, the entry's duration is truncated to 95 whole seconds.
    fixture.wall += 95.6;
    QTest::keyClick(game->findChild<QLineEdit*>("guess_entry"), Qt::Key_Escape);
    // Deletion may come through the event loop, so the test waits for the guarded pointer to
    // clear.
    ASSERT_TRUE(test::wait_until([&] { return game.isNull(); }));

    const Json& entries = fixture.history.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["title"], "Zahlenjagd");
    EXPECT_EQ(entries[0]["launcher"], "Mini-Game");
    EXPECT_EQ(entries[0]["kind"], "minigame");
    EXPECT_EQ(entries[0]["duration"], 95);
    EXPECT_EQ(entries[0]["started_at"], sessions::iso_at(opened))
        << "when the window opened, not when it closed";
    EXPECT_EQ(entries[0]["ended_at"], sessions::iso_at(opened + 95.6));
    EXPECT_EQ(entries[0]["url"], "");
}

TEST(GuessGameWindow, TwoWindowsAreTwoGamesWithTwoEntriesAndTheFrameCloseCountsOnce) {
    MiniGameFixture fixture;
    GameHub& hub = fixture.make_hub();
    // Both windows share one support and thus one random source. The first one constructed draws
    // 10 and the second draws 90.
    auto support = fixture.support({10, 90});
    QPointer<GuessGame> first = new GuessGame(hub, support);
    QPointer<GuessGame> second = new GuessGame(hub, support);
    EXPECT_EQ(first->round().target(), 10);
    EXPECT_EQ(second->round().target(), 90);

    // Closing the same window twice and ending the other through finish() must still give exactly
    // one entry per window.
    first->close();
    first->close();
    second->finish();
    ASSERT_TRUE(test::wait_until([&] { return first.isNull() && second.isNull(); }));
    EXPECT_EQ(fixture.history.entries().size(), 2u);
}

TEST(GuessGameWindow, ClosingTheHubDestroysOpenGamesWithoutAnEntry) {
    MiniGameFixture fixture;
    GameHub& hub = fixture.make_hub();
    QPointer<GuessGame> game = new GuessGame(hub, fixture.support({5}));
    game->show();
    // Deleting the hub takes the open game with it, and this path writes no history entry.
    delete fixture.hub.data();
    EXPECT_TRUE(game.isNull());
    EXPECT_TRUE(fixture.history.entries().empty());
}

TEST(MiniGameCatalogue, TheGuessRowOpensAWindowAndRowsWithoutAWindowStayEmpty) {
    MiniGameFixture fixture;
    fixture.composition.minigames = {
        {"🔢", {"minigames", "Zahlenjagd"}, {"minigames", "Errate die Zahl von 1 bis 100."}, {}},
        {"⚡", {"minigames", "Reaktionstest"}, {"minigames", "Wie schnell reagierst du auf Grün?"}, {}}};
    // Only the guess row receives an open callback; the reaction row keeps an empty one.
    install_minigames_feature(fixture.composition, fixture.support({33}));
    GameHub& hub = fixture.make_hub();
    ASSERT_TRUE(fixture.composition.minigames[0].open);
    EXPECT_FALSE(fixture.composition.minigames[1].open);

    // Opening the row creates the window as a child of the hub, shows it and draws its target from
    // the installed support.
    fixture.composition.minigames[0].open(hub);
    auto* game = hub.findChild<GuessGame*>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->round().target(), 33);
}

}  // namespace
}  // namespace vopa::minigames
