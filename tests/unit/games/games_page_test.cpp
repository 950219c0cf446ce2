// The games and history pages in a real main window (offscreen) over a fake platform: the first-run
// scan, the first load, filtering, card actions, the process watch's cycle and the history page.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/time_format.h"
#include "hub/games/ui/games_module.h"
#include "hub/sessions/ui/history_list.h"
#include "hub/sessions/ui/sessions_module.h"
#include "hub/shell/setup_dialogs.h"
#include "hub/shell/ui_busy.h"
#include "tests/support/qt_helpers.h"
#include "tests/unit/games/games_page_fixture.h"

namespace vopa::games {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vopa::test::wait_until;

// The "gone" folder is never created, so that entry is dropped at load. Indices below refer to the
// three games that remain.
TEST_F(GamesPageTest, StoredListDropsDeletedFoldersAndFiltersWithCount) {
    Json cache = Json::array();
    cache.push_back(game("Portal", "Steam", folder("portal"), ""));
    cache.push_back(game("Deleted", "Steam", (f.temp / "gone").string(), ""));
    cache.push_back(game("Tool", "Manuell", folder("Steam Tools"), ""));
    cache.push_back(game("Witcher", "GOG Galaxy", folder("witcher"), ""));
    start(cache);
    EXPECT_EQ(hub->status_var().get(),
              "Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.");
    ASSERT_EQ(library_games().size(), 3u);
    EXPECT_EQ(count(), "3 Spiele");

    auto* search = hub->findChild<QLineEdit*>("games_search");
    // Portal matches by its launcher and Tool by its folder "Steam Tools".
    search->setText("STEAM");  // the launcher name and a folder match
    EXPECT_EQ(count(), "2 Spiele");
    EXPECT_THAT(games->filtered_games(), ElementsAre(0u, 1u));
    // The Steam filter leaves only Portal.
    hub->findChild<QPushButton*>("filter_Steam")->click();
    EXPECT_EQ(count(), "1 Spiel");
    search->setText("nothing");
    EXPECT_EQ(count(), "0 Spiele");
    EXPECT_TRUE(hub->findChild<QWidget*>("games_empty")->isVisibleTo(hub->page()));
    EXPECT_EQ(hub->findChild<QWidget*>("games_empty")->findChild<QLabel*>()->text().toStdString(),
              "Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.");

    // Typing while another page is shown changes nothing until the games page is built again.
    hub->show_page(sessions::HISTORY_PAGE);
    // The text is stored while the history page is shown, but the count label of the old page is
    // not recomputed.
    games->set_search_text("");
    EXPECT_EQ(games->count_text(), "0 Spiele");
    hub->show_page(games::GAMES_PAGE);
    // Back on the games page, the empty text under the Steam filter shows Portal again.
    EXPECT_EQ(count(), "1 Spiel") << "the Steam filter and the new text survive the page change";
}

TEST_F(GamesPageTest, CardsCarryTheirPlayTimeAndTheChosenOrderIsRemembered) {
    Json cache = Json::array();
    cache.push_back(game("Alpha", "Steam", folder("alpha"), ""));
    cache.push_back(game("Beta", "Steam", folder("beta"), ""));
    cache.push_back(game("Gamma", "Epic Games", folder("gamma"), ""));
    // Builds one history entry that starts and ends now.
    const auto session = [](const char* title, const char* launcher, int seconds, const char* kind = "game") {
        return Json{{"title", title}, {"launcher", launcher}, {"duration", seconds}, {"kind", kind},
                    {"url", ""},      {"started_at", now_iso()}, {"ended_at", now_iso()}};
    };
    f.folder->ensure_exists();
    // Beta totals 7200 + 60 = 7260 seconds, shown as "2 Std. 1 Min.". Gamma has 90 seconds. Alpha
    // has only an app entry, so it counts as never played.
    test::write_file(f.folder->path(HISTORY_FILE),
                     Json::array({session("Gamma", "Epic Games", 90), session("Beta", "Steam", 7200),
                                  session("Beta", "Steam", 60),
                                  // an app of the same name is no play time of the game
                                  session("Alpha", "Steam", 30, "app")})
                         .dump());
    start(cache);
    ASSERT_EQ(library_games().size(), 3u);
    EXPECT_THAT(games->filtered_games(), ElementsAre(0u, 1u, 2u));
    EXPECT_EQ(games->card_play_line(0), "Noch nie gespielt");
    EXPECT_THAT(games->card_play_line(1), ::testing::StartsWith("2 Std. 1 Min. gespielt  •  zuletzt heute "));

    auto* order = hub->findChild<QComboBox*>("games_order");
    ASSERT_NE(order, nullptr);
    // Index 2 of the box is the play-time order.
    order->setCurrentIndex(2);
    emit order->activated(2);  // what a pick from the list sends
    EXPECT_EQ(games->order(), GameOrder::play_time);
    // Beta (7260 s), then Gamma (90 s), then Alpha, which was never played.
    EXPECT_THAT(games->filtered_games(), ElementsAre(1u, 2u, 0u));
    EXPECT_EQ(f.store->load()["games_order"], "play_time");

    // A session that ends reorders the list at the next snapshot.
    f.history->add("Alpha", "Steam", 9000);
    f.watch->refresh();
    ASSERT_TRUE(wait_until([&] { return games->filtered_games() == std::vector<std::size_t>{0u, 1u, 2u}; }));

    // The choice survives a new window.
    hub->show_page(sessions::HISTORY_PAGE);
    // Showing another page and coming back builds the box anew, and it must come back set to the
    // stored choice.
    hub->show_page(games::GAMES_PAGE);
    EXPECT_EQ(hub->findChild<QComboBox*>("games_order")->currentIndex(), 2);
}

TEST_F(GamesPageTest, KeyboardSearchesMovesThroughTheCardsAndPlays) {
    Json cache = Json::array();
    const std::string dir = folder("many");
    for (int i = 0; i < 60; ++i) {
        // The two-digit names make "game 1" match only Game 10 to Game 19, which gives the count
        // of 10.
        const std::string name = "Game " + std::string(i < 10 ? "0" : "") + std::to_string(i);
        std::filesystem::create_directories(dir + "/" + std::to_string(i));
        cache.push_back(game(name, "Manuell", dir + "/" + std::to_string(i), "", "steam://rungameid/" + std::to_string(i)));
    }
    start(cache);
    hub->resize(1200, 800);
    hub->show();
    auto* search = hub->findChild<QLineEdit*>("games_search");

    // Ctrl+F from the card list moves focus into the search field.
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(wait_until([&] { return search->hasFocus(); }));
    QTest::keyClicks(search, "game 1");
    EXPECT_EQ(count(), "10 Spiele");
    // Escape clears the search, and the full list returns.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(search->text(), "");
    EXPECT_EQ(count(), "60 Spiele");

    // Down in the search field moves focus to the list and selects the first card.
    QTest::keyClick(search, Qt::Key_Down);
    ASSERT_TRUE(wait_until([&] { return list()->hasFocus(); }));
    EXPECT_EQ(list()->selected_card(), 0);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->selected_card(), 2);
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(list()->selected_card(), 59);
    EXPECT_GT(list()->verticalScrollBar()->value(), 0) << "the selected card is scrolled into view";
    QTest::keyClick(list(), Qt::Key_PageUp);
    // PageUp moves by one page, so the selection stays near the end without going back to the top.
    EXPECT_LT(list()->selected_card(), 59);
    EXPECT_GT(list()->selected_card(), 50);
    QTest::keyClick(list(), Qt::Key_Home);
    EXPECT_EQ(list()->selected_card(), 0);
    EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
    // Up on the first card keeps it selected.
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(list()->selected_card(), 0);
    QTest::keyClick(list(), Qt::Key_Down);
    // Return plays card 1, which opens its launch target.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_THAT(shell->opened, ElementsAre("steam://rungameid/1"));
}

TEST_F(GamesPageTest, CardsShowStoredCoversAndAskAgainOnlyAfterARender) {
    Json cache = Json::array();
    cache.push_back(game("Covered", "Manuell", folder("covered"), ""));
    cache.push_back(game("Bare", "Manuell", folder("bare"), ""));  // no source has a cover for it
    // A cover file is found by the game's uid. Only Covered gets one written here.
    const std::string covered =
        game_uid(*game_from_json(cache[0]), *f.platform.crypto, *f.platform.environment);
    const std::string bare = game_uid(*game_from_json(cache[1]), *f.platform.crypto, *f.platform.environment);
    std::filesystem::create_directories(f.folder->path(ART_DIR));
    QImage header(460, 215, QImage::Format_RGB32);
    header.fill(Qt::darkCyan);
    ASSERT_TRUE(header.save(QString::fromStdString((f.folder->path(ART_DIR) / (covered + ".png")).string())));
    start(cache);
    CoverArt& art = games->covers();

    list()->viewport()->repaint();
    ASSERT_NE(art.shown(covered), nullptr);
    // The stored 460×215 image is shown scaled to 154×72.
    EXPECT_EQ(art.shown(covered)->size(), QSize(154, 72));
    // The first paint asks once for the game without a cover, and an empty answer clears the
    // request.
    EXPECT_EQ(art.pending_count(), 1u) << "the bare game is asked for";
    ASSERT_TRUE(wait_until([&] { return art.pending_count() == 0; })) << "its empty answer arrives";

    // Drawn again without a render: not asked again.
    for (int i = 0; i < 3; ++i)
        list()->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(art.pending_count(), 0u);
    // After a render it is.
    games->apply_filter();
    list()->viewport()->repaint();
    EXPECT_EQ(art.pending_count(), 1u);
    ASSERT_TRUE(wait_until([&] { return art.pending_count() == 0; }));

    // Switched off: no cover shown and nothing asked, the file stays.
    hub->settings().set(ARTWORK_ENABLED, false);
    games->apply_filter();
    list()->viewport()->repaint();
    EXPECT_EQ(art.shown(covered), nullptr);
    EXPECT_EQ(art.pending_count(), 0u);
    // With artwork off, the image is still held by the cover store and its file remains. No file
    // is created for the bare game.
    EXPECT_NE(art.image(covered), nullptr);
    EXPECT_TRUE(std::filesystem::exists(f.folder->path(ART_DIR) / (covered + ".png")));
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(ART_DIR) / (bare + ".png")));
}

TEST_F(GamesPageTest, BrokenStoredListStartsEmpty) {
    Json cache = Json::array();
    cache.push_back(game("Portal", "Steam", folder("portal"), ""));
    // A title that is not a string makes the whole stored list be discarded, not only that entry.
    cache.push_back(Json{{"title", 5}});
    start(cache);
    EXPECT_THAT(library_games(), IsEmpty());
    EXPECT_EQ(count(), "0 Spiele");
}

TEST_F(GamesPageTest, FilterChangeScrollsToTopButTheSameFilterKeepsThePosition) {
    Json cache = Json::array();
    const std::string dir = folder("many");
    // 200 games, with odd numbers under Steam and even numbers under Manuell.
    for (int i = 0; i < 200; ++i)
        cache.push_back(game("Game " + std::to_string(i), i % 2 ? "Steam" : "Manuell",
                             dir + "/" + std::to_string(i), ""));
    for (int i = 0; i < 200; ++i)
        std::filesystem::create_directories(dir + "/" + std::to_string(i));
    start(cache);
    hub->resize(1200, 800);
    ASSERT_EQ(list()->card_count(), 200u);
    list()->verticalScrollBar()->setValue(3000);
    // Choosing the launcher that is already chosen keeps the scroll position.
    games->set_launcher("Alle");
    EXPECT_EQ(list()->verticalScrollBar()->value(), 3000);
    // The QPointer becomes null once the old list widget is deleted.
    const QPointer<GameCardList> old_list = list();
    hub->show_page(sessions::HISTORY_PAGE);
    ASSERT_TRUE(wait_until([&] { return old_list.isNull(); })) << "the old page is deleted meanwhile";
    hub->show_page(games::GAMES_PAGE);
    ASSERT_TRUE(wait_until([&] { return list()->verticalScrollBar()->value() == 3000; }))
        << "the position survives a rebuild of the page";
    // A different launcher scrolls to the top and shows the 100 Steam games.
    games->set_launcher("Steam");
    ASSERT_TRUE(wait_until([&] { return list()->verticalScrollBar()->value() == 0; }));
    EXPECT_EQ(list()->card_count(), 100u);
}

TEST_F(GamesPageTest, RefreshMarksCardsOnlyWhileIdleAndPlayStopWork) {
    Json cache = Json::array();
    cache.push_back(game("Alpha", "Manuell", folder("alpha"), (f.temp / "alpha/Alpha.exe").string(),
                         "steam://rungameid/1"));
    cache.push_back(game("Beta", "Manuell", folder("beta"), ""));
    start(cache);
    // The fake process list reports alpha.exe as running, which is the name of Alpha's exe.
    processes->set_running({"alpha.exe"});
    // While the UI is busy, the refresh takes no snapshot, and 300 ms pass without one.
    hub->ui_busy().set(true);
    f.watch->refresh();
    EXPECT_FALSE(wait_until([&] { return processes->snapshots_taken() > 0; }, 300))
        << "no snapshot while busy";
    hub->ui_busy().set(false);
    ASSERT_TRUE(wait_until([&] { return list()->running(0); }, 3000));
    EXPECT_FALSE(list()->running(1));
    EXPECT_EQ(f.watch->current_game_name(), "Alpha");
    EXPECT_EQ(f.watch->tracker().active_sessions().size(), 1u);

    // Play on a running game starts no second copy, and tells the phone so.
    click(0, CardAction::Play);
    EXPECT_EQ(hub->status_var().get(), "Alpha läuft bereits");
    EXPECT_TRUE(games->play_game(library_games()[0], false).unchanged);
    EXPECT_THAT(shell->opened, IsEmpty());

    // Only the running game's card offers Stop.
    EXPECT_FALSE(list()->button_rect(0, CardAction::Stop).isEmpty());
    EXPECT_TRUE(list()->button_rect(1, CardAction::Stop).isEmpty());

    // Stop ends the game and a refresh 0.7 s later marks the card ready again, without its Stop.
    click(0, CardAction::Stop);
    // One process is killed, and the ended session leaves one history entry.
    EXPECT_EQ(processes->killed_images().size(), 1u);
    EXPECT_EQ(hub->status_var().get(), "Alpha wurde gestoppt");
    ASSERT_TRUE(wait_until([&] { return !list()->running(0); }, 3000));
    EXPECT_TRUE(list()->button_rect(0, CardAction::Stop).isEmpty());
    EXPECT_EQ(f.history->entries().size(), 1u);

    // Stop still answers the phone page for a game without a program.
    games->stop_game(library_games()[1]);
    EXPECT_THAT(dialogs->warnings(), ElementsAre("Für dieses Spiel wurde keine eindeutige EXE erkannt."));
    // For the phone no box opens on the PC: the outcome goes back, its first line to the status line.
    const ActionOutcome failed = games->play_game(library_games()[1], false);
    EXPECT_EQ(failed.error, "Beta konnte nicht gestartet werden.\n\nKein Startziel gefunden");
    EXPECT_EQ(hub->status_var().get(), "Beta konnte nicht gestartet werden.");
    EXPECT_THAT(dialogs->errors(), IsEmpty());
    EXPECT_EQ(dialogs->warnings().size(), 1u);

    click(0, CardAction::Play);
    EXPECT_THAT(shell->opened, ElementsAre("steam://rungameid/1"));
    EXPECT_EQ(f.watch->tracker().active_sessions().size(), 1u);
    shell->refuse = true;
    // Beta has no exe, so the error names that before the refusing shell is asked.
    click(1, CardAction::Exe);
    EXPECT_THAT(dialogs->errors(), ElementsAre("EXE konnte nicht gestartet werden.\n\nKeine EXE erkannt"));

    // Alpha was stopped, so stop_game reports it as not running and changes nothing.
    EXPECT_TRUE(games->stop_game(library_games()[0], false).unchanged);
    EXPECT_EQ(hub->status_var().get(), "Alpha lief nicht");

    // Closing the hub writes no time for a Play no snapshot saw running.
    hub->on_close();
    // The session that Play opened was never seen running, so the history still holds only one
    // entry.
    EXPECT_EQ(load_json(f.folder->path(HISTORY_FILE), nullptr).size(), 1u);
}

TEST_F(GamesPageTest, RescanWhileAScanRunsStartsNothing) {
    // The scan runs on another thread, so the counter and the release flag are atomic.
    std::atomic<int> scans = 0;
    std::atomic<bool> release = false;
    // The scan blocks until release is set, which keeps it running while the test tries to start
    // more.
    f.scan = [&](const Json&, const ScanProgress&) {
        ++scans;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ScanResult result;
        result.games = Json::array({game("Found", "Manuell", folder("found"), "")});
        return result;
    };
    start(Json::array(), Json{{"setup_complete", true}, {"scan_permission", true}});
    ASSERT_TRUE(f.library->scanning());
    // Both a direct call and the toolbar button run while the first scan is still going. The count
    // stays at 1.
    games->start_scan();
    hub->findChild<QPushButton*>("action_scan")->click();
    release = true;
    ASSERT_TRUE(wait_until([&] { return !f.library->scanning(); }));
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(hub->status_var().get(), "Scan fertig: 1 Spiel erkannt");
    EXPECT_EQ(count(), "1 Spiel");
    EXPECT_EQ(load_json(f.folder->path(CACHE_FILE), nullptr).size(), 1u);
}

TEST_F(GamesPageTest, FolderAddedWithoutPermissionIsReadAloneAndStoredOnce) {
    start(Json::array());
    test::write_file(f.temp / "MyGames" / "start.exe", "MZ");
    // The trailing slash is dropped from the stored folder.
    dialogs->folder = (f.temp / "MyGames").string() + "/";
    games->add_manual_folder();
    // Adding the same folder a second time stores it only once.
    games->add_manual_folder();
    const Json folders = hub->settings().value(MANUAL_FOLDERS);
    ASSERT_EQ(folders.size(), 1u) << folders.dump();
    EXPECT_EQ(folders[0], (f.temp / "MyGames").string());
    EXPECT_EQ(hub->settings().value(SCAN_PERMISSION), false) << "the permission itself is not changed";
    ASSERT_EQ(library_games().size(), 1u);
    // The game takes its title from the folder name.
    EXPECT_EQ(library_games()[0].title, "MyGames");
    EXPECT_EQ(count(), "1 Spiel");
    EXPECT_EQ(load_json(f.folder->path(CACHE_FILE), nullptr).size(), 1u);

    // With the question declined, the folder is neither read nor stored.
    dialogs->yes = false;  // declining the question reads nothing
    test::write_file(f.temp / "Other" / "start.exe", "MZ");
    dialogs->folder = (f.temp / "Other").string();
    games->add_manual_folder();
    EXPECT_EQ(library_games().size(), 1u);
    EXPECT_EQ(hub->settings().value(MANUAL_FOLDERS).size(), 1u);
}

TEST_F(GamesPageTest, HistoryPageShowsTheNewest250AndTotalsAll) {
    start(Json::array());
    hub->show_page(sessions::HISTORY_PAGE);
    // With no history, the page shows the empty label and builds no list.
    EXPECT_NE(hub->findChild<QLabel*>("history_empty"), nullptr);
    EXPECT_EQ(hub->findChild<sessions::HistoryList*>("history_list"), nullptr);
    // The most the history keeps: the page is built from all of them, painted rows for the newest.
    for (int i = 0; i < 2000; ++i)
        f.history->add("Entry " + std::to_string(i), i % 2 ? "Steam" : "App", 60);
    hub->resize(1200, 800);
    hub->show();
    hub->show_page(sessions::HISTORY_PAGE);
    QWidget* page = hub->page();
    EXPECT_EQ(page->findChild<QFrame*>("history_total")->findChild<QLabel*>()->text().toStdString(),
              "Gesamte erfasste Nutzungszeit: 33 Std. 20 Min.");
    auto* list = page->findChild<sessions::HistoryList*>("history_list");
    ASSERT_NE(list, nullptr);
    // Only the newest 250 entries become rows, Entry 1999 down to Entry 1750.
    ASSERT_EQ(list->row_count(), 250u);
    EXPECT_EQ(list->row(0).title, "Entry 1999") << "newest first";
    // Entry 1999 has an odd number, so its launcher is Steam.
    EXPECT_THAT(list->row(0).detail, ::testing::StartsWith("Steam  •  1 Min. 0 Sek.  •  heute "));
    EXPECT_EQ(list->row(249).title, "Entry 1750");
    EXPECT_TRUE(page->findChildren<QLabel*>().size() < 10) << "no widget per entry";

    // Scrolling to the end shows the last row whole.
    ASSERT_TRUE(wait_until([&] { return list->viewport()->height() > 100; }));
    // At the end of the scroll range, the last row lies fully inside the viewport.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_LE(list->row_rect(249).bottom(), list->viewport()->height());
    EXPECT_GE(list->row_rect(249).top(), 0);
}

}  // namespace
}  // namespace vopa::games
