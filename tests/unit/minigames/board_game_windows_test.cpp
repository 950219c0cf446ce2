/*
 * Opens each board and quiz mini-game window on a started hub and plays it through widgets found
 * by object name: Tic Tac Toe against the computer, Memory, Minenfeld, 2048, Simon, Farbblitz and
 * Mathe Blitz. A final test checks the catalogue rows that open them. BoardGameFixture gives every
 * window a MiniGameSupport whose ScriptedRandom is filled from the test's own script, with clocks
 * read from its wall and steady fields. Timed steps work by raising steady and waiting on the
 * event loop. Closing with Escape must leave exactly one history entry whose duration equals the
 * wall time the test added.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/ui/board_games.h"
#include "hub/minigames/ui/game_2048.h"
#include "hub/minigames/ui/memory_game.h"
#include "hub/minigames/ui/minesweeper_game.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/minigames/ui/quiz_games.h"
#include "hub/minigames/ui/simon_game.h"
#include "hub/minigames/ui/tic_tac_toe_game.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/scripted_random.h"

namespace vopa::minigames {
namespace {

// A hub with the games' history, a scripted random source, and a wall and a steady clock the test moves.
struct BoardGameFixture : test::HubFixture {
    BoardGameFixture() {
        folder->ensure_exists();
        history.load();
        switch_on_module(MINIGAME_WINDOWS_MODULE, composition, nullptr);  // the best scores' settings
    }

    // A started hub: the settings the best scores go to exist from the start on.
    GameHub& started_hub() {
        write_settings(Json{{"setup_complete", true}});
        GameHub& started = make_hub();
        EXPECT_TRUE(started.start());
        return started;
    }

    template <class Window>
    QPointer<Window> open(std::deque<double> script) {
        auto support = std::make_shared<MiniGameSupport>(
            history, std::make_unique<test::ScriptedRandom>(std::move(script)), [this] { return wall; },
            [this] { return steady; });
        // The first call starts a hub and later calls reuse it, so every window of a fixture
        // shares one hub and one history.
        QPointer<Window> window = new Window(hub != nullptr ? *hub : started_hub(), support);
        window->show();
        return window;
    }

    // Ends the game with Escape and checks its one history entry.
    void close_and_expect_entry(QWidget* window, const char* title, double seconds) {
        QPointer<QWidget> watched = window;
        // wall moves before the close so the entry's duration is these seconds; the int cast below
        // drops any fraction.
        wall += seconds;
        QTest::keyClick(window, Qt::Key_Escape);
        // The window may be deleted only once the event loop runs, so the QPointer is polled until
        // it turns null before history is read.
        ASSERT_TRUE(test::wait_until([&] { return watched.isNull(); }));
        const Json& entries = history.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]["title"], title);
        EXPECT_EQ(entries[0]["launcher"], "Mini-Game");
        EXPECT_EQ(entries[0]["kind"], "minigame");
        EXPECT_EQ(entries[0]["duration"], static_cast<int>(seconds));
    }

    double wall = 2'000'000;
    double steady = 500;
    sessions::History history{*folder, [this] { return wall; }};
};

// Looks up a child by object name, defaulting to buttons. A missing child records a test failure
// at the lookup, but callers still receive null.
template <class Widget = QPushButton>
Widget* child(QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

QString line_of(QWidget* window) {
    return child<QLabel>(window, "game_line")->text();
}

void click(QWidget* window, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(child(window, name), button);
}

TEST(BoardGameWindows, TicTacToeLosesToTheComputerAndStartsOverWithNeu) {
    BoardGameFixture fixture;
    auto game = fixture.open<TicTacToeGame>({});
    EXPECT_EQ(game->windowTitle(), "Tic Tac Toe");
    EXPECT_EQ(game->size(), QSize(620, 500));
    EXPECT_EQ(line_of(game), "Du bist X.");

    click(game, "cell_0");
    EXPECT_EQ(child(game, "cell_0")->text(), "X");
    EXPECT_EQ(child(game, "cell_4")->text(), "O");  // the centre answers a corner
    click(game, "cell_4");                          // taken: ignored
    click(game, "cell_1");                          // O blocks at 2
    click(game, "cell_3");                          // O completes 2-4-6
    EXPECT_EQ(child(game, "cell_6")->text(), "O");
    EXPECT_EQ(line_of(game), "Computer gewinnt.");
    click(game, "cell_8");  // decided: ignored
    EXPECT_EQ(child(game, "cell_8")->text(), "");

    // "Neu" clears all nine cells and resets the status line.
    click(game, "new_game");
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(child(game, QStringLiteral("cell_%1").arg(cell))->text(), "");
    EXPECT_EQ(line_of(game), "Du bist X.");
    fixture.close_and_expect_entry(game, "Tic Tac Toe", 42);
}

TEST(BoardGameWindows, MemoryTurnsAMissBackOnTheClockAndCountsTheMovesToTheEnd) {
    BoardGameFixture fixture;
    auto game = fixture.open<MemoryGame>({});
    const Memory& memory = game->memory();
    auto card = [](int index) { return QStringLiteral("card_%1").arg(index); };
    // Searching forward from card 1 finds card 0's partner. other is whichever of cards 1 and 2 is
    // not that partner, so flipping 0 and other is a miss.
    int partner_of_0 = 1;
    while (memory.symbol(partner_of_0) != memory.symbol(0))
        ++partner_of_0;
    const int other = partner_of_0 == 1 ? 2 : 1;

    click(game, card(0));
    click(game, card(other));
    EXPECT_EQ(child(game, card(other))->text().toStdString(), memory.symbol(other));
    click(game, card(partner_of_0));  // locked while the miss shows
    EXPECT_EQ(child(game, card(partner_of_0))->text(), "?");
    EXPECT_EQ(line_of(game), "Finde alle 8 Paare.");

    // 0.65 s on the steady clock lets the miss turn both cards face down again; the failed pair
    // already counts as one move.
    fixture.steady += 0.65;
    ASSERT_TRUE(test::wait_until([&] { return child(game, card(0))->text() == "?"; }));
    EXPECT_EQ(child(game, card(other))->text(), "?");
    EXPECT_EQ(line_of(game), "0/8 Paare • 1 Zug");

    // Every remaining pair is then matched on the first try, each unmatched card with the next
    // card carrying its symbol. Eight matches plus the earlier miss make 9 moves.
    for (int first = 0; first < Memory::CARDS; ++first) {
        if (memory.matched(first)) continue;
        int second = first + 1;
        while (memory.symbol(second) != memory.symbol(first))
            ++second;
        click(game, card(first));
        click(game, card(second));
    }
    EXPECT_EQ(line_of(game), "Geschafft in 9 Zügen!");
    fixture.close_and_expect_entry(game, "Memory", 61);
}

TEST(BoardGameWindows, MinenfeldFlagsWithTheRightButtonAndOneClickClearsTheField) {
    BoardGameFixture fixture;
    // Always the 55th free cell: mines on 54 to 63.
    auto game = fixture.open<MinesweeperGame>(std::deque<double>(10, 54));
    EXPECT_TRUE(game->field().mine(54) && game->field().mine(63));

    click(game, "cell_0", Qt::RightButton);
    EXPECT_EQ(child(game, "cell_0")->text(), "⚑");
    click(game, "cell_0");  // flagged: stays shut
    EXPECT_FALSE(game->field().is_open(0));
    click(game, "cell_0", Qt::RightButton);
    EXPECT_EQ(child(game, "cell_0")->text(), "");

    // Cell 0 lies outside the mine block 54–63. One click opens all 54 safe cells at once and wins
    // the field.
    click(game, "cell_0");
    EXPECT_EQ(game->field().opened(), 54);
    EXPECT_FALSE(child(game, "cell_9")->isEnabled());
    EXPECT_EQ(child(game, "cell_48")->text(), "2");
    EXPECT_EQ(child(game, "cell_63")->text(), "");  // mines stay hidden after a win
    EXPECT_EQ(line_of(game), "Alle sicheren Felder gefunden!");
    fixture.close_and_expect_entry(game, "Minenfeld", 30);
}

TEST(BoardGameWindows, MinenfeldShowsEveryMineAndLocksTheBoardOnAHit) {
    BoardGameFixture fixture;
    auto game = fixture.open<MinesweeperGame>(std::deque<double>(10, 54));
    // Cell 63 is a scripted mine. Hitting it reveals mine 54 as well and disables every cell.
    click(game, "cell_63");
    EXPECT_EQ(line_of(game), "Boom! Mine getroffen.");
    EXPECT_EQ(child(game, "cell_54")->text(), "●");
    for (int cell = 0; cell < Minefield::CELLS; ++cell) {
        EXPECT_FALSE(child(game, QStringLiteral("cell_%1").arg(cell))->isEnabled()) << cell;
    }
}

TEST(BoardGameWindows, TwentyFortyEightMovesWithTheArrowKeysOnly) {
    BoardGameFixture fixture;
    // Start tiles 2 on cells 0 and 1; after the first move a 2 on the last empty cell.
    auto game = fixture.open<Game2048>({0, 0.5, 0, 0.5, 14, 0.5});
    auto tile = [&](int cell) { return child<QLabel>(game, QStringLiteral("tile_%1").arg(cell))->text(); };
    EXPECT_EQ(tile(0), "2");
    EXPECT_EQ(tile(1), "2");
    EXPECT_EQ(line_of(game), "Pfeiltasten • Score: 0");

    // A and Return are not arrow keys and leave the board unchanged.
    QTest::keyClick(game, Qt::Key_A);
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(tile(1), "2");
    // Left merges the two 2s into a 4 at cell 0, adds 4 to the score and spawns a 2 at cell 15.
    QTest::keyClick(game, Qt::Key_Left);
    EXPECT_EQ(tile(0), "4");
    EXPECT_EQ(tile(1), "");
    EXPECT_EQ(tile(15), "2");
    EXPECT_EQ(line_of(game), "Pfeiltasten • Score: 4");
    // Up moves that 2 from cell 15 to cell 3, the top of its column on the four-by-four board.
    QTest::keyClick(game, Qt::Key_Up);
    EXPECT_EQ(tile(3), "2");
    fixture.close_and_expect_entry(game, "2048", 15);
}

TEST(BoardGameWindows, SimonPlaysTheSequenceBackOnTheClockAndAWrongPressEndsTheRun) {
    BoardGameFixture fixture;
    auto game = fixture.open<SimonGame>({1, 2});
    click(game, "simon_1");  // locked before "Start"
    EXPECT_EQ(line_of(game), "Merke dir die Reihenfolge.");

    click(game, "simon_start");
    EXPECT_EQ(line_of(game), "Level 1 • anschauen …");
    EXPECT_TRUE(child(game, "simon_1")->styleSheet().startsWith("QPushButton{background:#22c55e"));  // lit
    // After 0.5 s the single-step playback of level 1 ends, the light goes off and input is
    // accepted.
    fixture.steady += 0.5;
    ASSERT_TRUE(test::wait_until([&] { return line_of(game) == "Level 1 • du bist dran"; }));
    EXPECT_TRUE(
        child(game, "simon_1")->styleSheet().startsWith("QPushButton{background:#166534"));  // at rest

    click(game, "simon_1");
    EXPECT_EQ(line_of(game), "Richtig!");
    // After "Richtig!" 0.65 s pass before level 2 plays, and its two-step playback takes another
    // 1.0 s.
    fixture.steady += 0.65;
    ASSERT_TRUE(test::wait_until([&] { return line_of(game) == "Level 2 • anschauen …"; }));
    fixture.steady += 1.0;
    ASSERT_TRUE(test::wait_until([&] { return line_of(game) == "Level 2 • du bist dran"; }));
    click(game, "simon_1");
    click(game, "simon_start");  // ignored while entering
    click(game, "simon_3");
    // The wrong press ends the run and resets the level to 0, while the status line still reports
    // the level reached.
    EXPECT_EQ(line_of(game), "Falsch! Geschafft bis Level 2.");
    EXPECT_EQ(game->simon().level(), 0);
    fixture.close_and_expect_entry(game, "Simon", 20);
}

TEST(BoardGameWindows, FarbblitzCountsRightAnswersOverAllAnswers) {
    BoardGameFixture fixture;
    auto game = fixture.open<ColorMatchGame>({0, 0, 1, 3, 2, 2});
    EXPECT_EQ(child<QLabel>(game, "colour_word")->text(), "ROT");
    // "Yes" counts as right for the first word and wrong for the second, and the line shows right
    // answers over all answers given.
    click(game, "answer_yes");
    EXPECT_EQ(line_of(game), "Richtig • 1/1");
    EXPECT_EQ(child<QLabel>(game, "colour_word")->text(), "GRÜN");
    EXPECT_TRUE(child<QLabel>(game, "colour_word")->styleSheet().contains("#f59e0b"));
    click(game, "answer_yes");
    EXPECT_EQ(line_of(game), "Falsch • 1/2");
    fixture.close_and_expect_entry(game, "Farbblitz", 9);
}

TEST(BoardGameWindows, MatheBlitzTakesNumbersUntilTheClockRunsOut) {
    BoardGameFixture fixture;
    auto game = fixture.open<MathBlitzGame>({7, 1, 12, 3, 2, 4});
    auto* entry = child<QLineEdit>(game, "answer_entry");
    auto task = [&] { return child<QLabel>(game, "task")->text(); };
    auto type = [&](const char* text) {
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    };
    // Nothing runs before the first key: no task to read ahead, no seconds counted.
    EXPECT_EQ(task(), "");
    EXPECT_EQ(line_of(game), "Taste oder Klick zum Starten");
    // Twenty seconds pass before any key, yet the timer still shows the full 45 because the clock
    // starts only with the first key.
    fixture.steady += 20;
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(game, "timer_line")->text(), "45 Sekunden");
    type("abc");  // the first key starts the clock and still goes into the field
    EXPECT_EQ(task(), "7 - 12 = ?");
    EXPECT_EQ(line_of(game), "Score: 0");
    // The field still holds "abc", so it is cleared before the answer −5 to 7 − 12.
    entry->clear();
    type("-5");
    EXPECT_EQ(line_of(game), "Richtig! • Score: 1");
    EXPECT_EQ(task(), "3 × 4 = ?");
    EXPECT_EQ(entry->text(), "");

    // 10.2 s later the timer reads 35; the wait lets the timer event run.
    fixture.steady += 10.2;
    ASSERT_TRUE(test::wait_until([&] { return child<QLabel>(game, "timer_line")->text() == "35 Sekunden"; }));
    // 40 more seconds pass the 45-second limit. The round ends with ZEIT!, a final score of 1 and
    // a new best saved under MATH_BEST.
    fixture.steady += 40;
    ASSERT_TRUE(test::wait_until([&] { return task() == "ZEIT!"; }));
    EXPECT_EQ(child<QLabel>(game, "timer_line")->text(), "0 Sekunden");
    EXPECT_EQ(line_of(game), "Endstand: 1");
    // Input after the end changes neither the score nor the task.
    type("12");
    EXPECT_EQ(line_of(game), "Endstand: 1");
    EXPECT_EQ(task(), "ZEIT!");
    EXPECT_EQ(child<QLabel>(game, "result_summary")->text(), "Endstand: 1");
    EXPECT_EQ(child<QLabel>(game, "result_best")->text(), "Neue Bestleistung!");
    EXPECT_EQ(fixture.hub->settings().value(MATH_BEST), 1);

    // "Nochmal": a fresh round in the same window, waiting again for the first key.
    click(game, "play_again");
    EXPECT_EQ(task(), "");
    EXPECT_EQ(line_of(game), "Taste oder Klick zum Starten");
    EXPECT_EQ(child<QLabel>(game, "timer_line")->text(), "45 Sekunden");
    type("1");
    EXPECT_TRUE(task().endsWith("= ?")) << task().toStdString();
    fixture.close_and_expect_entry(game, "Mathe Blitz", 50);
}

TEST(BoardGameWindows, TheCatalogueRowsOpenTheirWindows) {
    BoardGameFixture fixture;
    const char* titles[] = {"Tic Tac Toe", "Memory",    "Minenfeld",  "2048",
                            "Simon",       "Farbblitz", "Mathe Blitz"};
    for (const char* title : titles)
        fixture.composition.minigames.push_back({"", {"minigames", title}, {"minigames", ""}, {}});
    fixture.composition.minigames.push_back({"", {"minigames", "Reaktionstest"}, {"minigames", ""}, {}});
    install_board_games(fixture.composition, std::make_shared<MiniGameSupport>(
                                                 fixture.history, std::make_unique<test::ScriptedRandom>()));
    GameHub& hub = fixture.make_hub();
    for (MiniGameEntry& row : fixture.composition.minigames) {
        // Rows are matched by their untranslated source title.
        if (std::string_view(row.title.source) == "Reaktionstest") {
            EXPECT_FALSE(row.open);
            continue;
        }
        ASSERT_TRUE(row.open) << row.title.source;
        // Each open call creates its window as a direct child of the hub, which the search below
        // relies on.
        row.open(hub);
    }
    // The windows have no meta-object of their own, so they are told apart by their C++ type.
    std::vector<std::string> opened;
    for (QWidget* widget : hub.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* window = dynamic_cast<MiniGameWindow*>(widget)) {
            EXPECT_TRUE(window->isVisible()) << window->game_title();
            opened.push_back(window->game_title());
        }
    }
    // Sorting makes the check independent of the order in which the rows opened.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{"2048", "Farbblitz", "Mathe Blitz", "Memory", "Minenfeld",
                                                "Simon", "Tic Tac Toe"}));
}

}  // namespace
}  // namespace vopa::minigames
