// The games page's views in a real main window (offscreen): the orders with "recently added" and the
// scan that stamps new games, the cover grid and its toggle, and the action row and menu that follow
// what a game can do.
#include <atomic>
#include <chrono>
#include <thread>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "hub/games/ui/games_module.h"
#include "hub/sessions/ui/sessions_module.h"
#include "tests/unit/games/games_page_fixture.h"

namespace vopa::games {
namespace {

using ::testing::ElementsAre;
using vopa::test::wait_until;

// Collects the texts of the menu's actions in the order the menu shows them.
std::vector<std::string> menu_texts(QMenu* menu) {
    std::vector<std::string> texts;
    for (QAction* action : menu->actions())
        texts.push_back(action->text().toStdString());
    return texts;
}

// The games page fixture plus helpers for many games and for switching between list and grid.
struct GameViewsTest : GamesPageTest {
    // Games with a start target each, in their folders.
    Json many(int count) {
        Json cache = Json::array();
        for (int i = 0; i < count; ++i) {
            // Numbers are padded to two digits, so that name order equals number order up to 99: 7
            // gives "Game 07" and 12 gives "Game 12".
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            cache.push_back(game("Game " + n, "Manuell", folder("many/" + n), "", "steam://rungameid/" + n));
        }
        return cache;
    }
    // Clicks the page button named view_<key>, just as a user would.
    void pick_view(const char* key) { hub->findChild<QPushButton*>(QString("view_") + key)->click(); }
};

TEST_F(GameViewsTest, RecentlyAddedPutsNewGamesFirstAndScansStampOnlyNewOnes) {
    Json cache = Json::array();
    cache.push_back(game("Alpha", "Manuell", folder("alpha"), ""));
    cache.back()["added_at"] = "2026-01-02T10:00:00+01:00";
    cache.push_back(game("Beta", "Manuell", folder("beta"), ""));  // stored before the hub kept the date
    cache.push_back(game("Gamma", "Manuell", folder("gamma"), ""));
    cache.back()["added_at"] = "2026-03-01T10:00:00+01:00";
    // Holds the scan back until the fixed clock is set, so the new game is stamped with a known
    // time rather than the real one.
    std::atomic<bool> release = false;
    // Polls every 5 ms because the scan runs off the test's thread.
    f.scan = [&](const Json&, const ScanProgress&) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ScanResult result;
        // What a scan finds carries no dates; the fourth game is new.
        for (const auto& [name, dir] :
             {std::pair{"Alpha", "alpha"}, {"Beta", "beta"}, {"Gamma", "gamma"}, {"Delta", "delta"}})
            result.games.push_back(game(name, "Manuell", folder(dir), ""));
        return result;
    };
    // Scanning is allowed, so starting the hub runs the blocked scan.
    start(cache, Json{{"setup_complete", true}, {"scan_permission", true}});
    f.library->set_clock([] { return std::string("2026-06-01T12:00:00+02:00"); });
    release = true;
    // Waits until the scan has ended and its four games have replaced the cached three.
    ASSERT_TRUE(wait_until([&] { return !f.library->scanning() && library_games().size() == 4u; }));

    std::vector<std::string> added;
    for (const Game& game : library_games())
        added.push_back(game.added_at);
    // Dates already stored survive the scan's undated results, Beta keeps its empty date, and only
    // the new Delta gets the clock's time.
    EXPECT_THAT(added, ElementsAre("2026-01-02T10:00:00+01:00", "", "2026-03-01T10:00:00+01:00",
                                   "2026-06-01T12:00:00+02:00"));
    const Json stored = load_json(f.folder->path(CACHE_FILE), nullptr);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_FALSE(stored[1].contains("added_at")) << "an unknown date stays unwritten";
    EXPECT_EQ(stored[3]["added_at"], "2026-06-01T12:00:00+02:00");
    EXPECT_EQ(stored[3]["title"], "Delta");
    // The new game is written with all its fields plus the date.
    EXPECT_EQ(stored[3].size(), 10u) << "every other field is kept";

    // The order choice offers four entries, and recently added is the last.
    auto* order = hub->findChild<QComboBox*>("games_order");
    ASSERT_EQ(order->count(), 4);
    EXPECT_EQ(order->itemText(3).toStdString(), "Sortierung: Zuletzt hinzugefügt");
    order->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, so the signal the page reacts to is emitted
    // by hand.
    emit order->activated(3);
    EXPECT_EQ(games->order(), GameOrder::recently_added);
    // Delta (3) is newest, then Gamma (2) and Alpha (0); Beta (1) has no date and ends last.
    EXPECT_THAT(games->filtered_games(), ElementsAre(3u, 2u, 0u, 1u)) << "unknown dates count as oldest";
    // The chosen order is saved in the settings store.
    EXPECT_EQ(f.store->load()["games_order"], "recently_added");
    order->setCurrentIndex(0);
    emit order->activated(0);
    // Alpha, Beta, Delta, Gamma by name, which in list positions is 0, 1, 3, 2.
    EXPECT_THAT(games->filtered_games(), ElementsAre(0u, 1u, 3u, 2u)) << "by name, whatever the list's order";
}

TEST_F(GameViewsTest, GridToggleIsRememberedAndTilesAreHitWhereTheyArePainted) {
    // Thirty games are enough for several rows and for a scroll bar in an 800-pixel window.
    start(many(30));
    hub->resize(1200, 800);
    hub->show();
    ASSERT_NE(list(), nullptr);
    pick_view("grid");
    EXPECT_EQ(f.store->load()["games_view"], "grid");
    GameCoverGrid* grid = games->cover_grid();
    ASSERT_NE(grid, nullptr);
    // The list view is gone once the grid is chosen.
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(grid->card_count(), 30u);
    // The window size reaches the viewport only after layout, so the column count is read after
    // waiting.
    ASSERT_TRUE(wait_until([&] { return grid->viewport()->width() > 800; }));
    const int columns = grid->columns();
    // At least three columns, so cards columns and columns + 1 lie in the second row.
    ASSERT_GT(columns, 2);

    // Every tile is found where it is drawn; the gap between two tiles belongs to none.
    for (std::size_t card : {0u, 1u, static_cast<unsigned>(columns), static_cast<unsigned>(columns) + 1}) {
        const QRect tile = grid->card_rect(card);
        EXPECT_EQ(grid->card_at(tile.center()), static_cast<int>(card));
        EXPECT_EQ(grid->card_at(tile.topLeft()), static_cast<int>(card));
        EXPECT_EQ(grid->card_at(tile.bottomRight()), static_cast<int>(card));
        EXPECT_TRUE(tile.contains(grid->button_rect(card, CardAction::Play)));
    }
    const QRect first = grid->card_rect(0);
    // Half a gap to the right of the first tile lies between two tiles and hits no card.
    EXPECT_EQ(grid->card_at(QPoint(first.right() + GameCoverGrid::TILE_GAP / 2, first.center().y())), -1);
    EXPECT_EQ(grid->card_rect(1).top(), first.top()) << "side by side";
    EXPECT_GT(grid->card_rect(columns).top(), first.bottom()) << "the next row below";

    // Play on the second tile of the second row plays that game.
    click(static_cast<std::size_t>(columns) + 1, CardAction::Play);
    const std::string second_row = (columns + 1 < 10 ? "0" : "") + std::to_string(columns + 1);
    EXPECT_THAT(shell->opened, ElementsAre("steam://rungameid/" + second_row));
    EXPECT_EQ(grid->selected_card(), columns + 1) << "a click selects the tile too";

    // A double click on a tile's cover plays; on a button only the button acts.
    shell->opened.clear();
    // A point 20 pixels into the tile lies on the cover, away from the buttons.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                       grid->card_rect(2).topLeft() + QPoint(20, 20));
    EXPECT_THAT(shell->opened, ElementsAre("steam://rungameid/02"));

    // The keyboard walks the tiles in rows.
    shell->opened.clear();
    // Right moves one card and Down one row of columns cards, so Left and Up lead back to 0.
    grid->setFocus();
    grid->select_card(0);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->selected_card(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->selected_card(), 1 + columns);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->selected_card(), 0);
    // End selects the last of the thirty cards and scrolls it into view.
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->selected_card(), 29);
    EXPECT_GT(grid->verticalScrollBar()->value(), 0) << "the selected tile is scrolled into view";
    EXPECT_LE(grid->card_rect(29).bottom(), grid->viewport()->height());
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    // Return plays the selected card, which Home has made card 0.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_THAT(shell->opened, ElementsAre("steam://rungameid/00"));

    // The choice survives the page and a new window reads it from the settings.
    hub->show_page(sessions::HISTORY_PAGE);
    hub->show_page(games::GAMES_PAGE);
    EXPECT_NE(games->cover_grid(), nullptr);
    pick_view("list");
    EXPECT_NE(list(), nullptr);
    EXPECT_EQ(f.store->load()["games_view"], "list");
}

TEST_F(GameViewsTest, ActionRowAndMenuOfferOnlyWhatCanBeDone) {
    Json cache = Json::array();
    // Alpha has an executable path and a start target and belongs to a launcher with an update
    // action.
    cache.push_back(game("Alpha", "Steam", folder("alpha"), (f.temp / "alpha/Alpha.exe").string(),
                         "steam://rungameid/1"));
    cache.push_back(game("Witcher", "GOG Galaxy", folder("witcher"), ""));  // GOG Galaxy is not installed
    start(cache);
    hub->resize(1200, 800);
    hub->show();

    // Buttons that cannot act get an empty rectangle rather than a disabled one.
    EXPECT_TRUE(list()->button_rect(0, CardAction::Stop).isEmpty()) << "not running";
    EXPECT_FALSE(list()->button_rect(0, CardAction::Update).isEmpty()) << "Steam updates";
    EXPECT_TRUE(list()->button_rect(1, CardAction::Update).isEmpty()) << "nothing would update it";
    // The row stays right-aligned: the card without Update keeps its other buttons at the edge.
    EXPECT_EQ(list()->button_rect(0, CardAction::Exe).left(), list()->button_rect(1, CardAction::Exe).left());
    EXPECT_EQ(list()->button_rect(0, CardAction::Folder).left(),
              list()->button_rect(1, CardAction::Folder).left());
    // Witcher's menu has no Stop, since it is not running, and no Update, since its launcher is
    // not installed.
    EXPECT_EQ(menu_texts(list()->open_menu(1, QPoint(0, 0))),
              (std::vector<std::string>{"Spielen", "Ordner", "EXE"}));

    // The lower-case image name is still matched to Alpha.exe.
    processes->set_running({"alpha.exe"});
    // The watch is refreshed by hand so the running state does not wait for its timer.
    f.watch->refresh();
    ASSERT_TRUE(wait_until([&] { return list()->running(0); }, 3000));
    const QRect stop = list()->button_rect(0, CardAction::Stop);
    ASSERT_FALSE(stop.isEmpty());
    // While running, Stop sits between Play and Update.
    EXPECT_LT(list()->button_rect(0, CardAction::Play).right(), stop.left());
    EXPECT_LT(stop.right(), list()->button_rect(0, CardAction::Update).left());
    QMenu* menu = list()->open_menu(0, QPoint(0, 0));
    EXPECT_EQ(menu_texts(menu), (std::vector<std::string>{"Spielen", "Stop", "Update", "Ordner", "EXE"}));
    // Entry 3 is "Ordner", which opens the game's folder through the shell.
    menu->actions()[3]->trigger();
    EXPECT_THAT(shell->opened, ElementsAre(folder("alpha")));

    // The grid shows Stop on the running game's tile only; Update stays in its menu.
    pick_view("grid");
    GameCoverGrid* grid = games->cover_grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->running(0));
    EXPECT_FALSE(grid->button_rect(0, CardAction::Stop).isEmpty());
    EXPECT_TRUE(grid->button_rect(1, CardAction::Stop).isEmpty());
    EXPECT_TRUE(grid->button_rect(0, CardAction::Update).isEmpty());
    // Stop ends the one matching process image.
    click(0, CardAction::Stop);
    EXPECT_EQ(processes->killed_images().size(), 1u);
    // After the kill the watch sees no running image and the tile drops its Stop button.
    ASSERT_TRUE(wait_until([&] { return !grid->running(0); }, 3000));
    EXPECT_TRUE(grid->button_rect(0, CardAction::Stop).isEmpty());
}

}  // namespace
}  // namespace vopa::games
