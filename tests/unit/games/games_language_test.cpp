// The games and history pages in both interface languages: nothing of the other language on their
// pages, dialogs and painted rows; game titles arrive untouched in every status; durations, dates and
// counts are written the language's way; names sort in the language's order.
#include <cstdlib>
#include <ctime>

#include <QComboBox>
#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/time_format.h"
#include "hub/games/first_scan.h"
#include "hub/games/game_actions.h"
#include "hub/games/game_filter.h"
#include "hub/games/games_texts.h"
#include "hub/games/ui/games_module.h"
#include "hub/games/ui/startup_progress.h"
#include "hub/i18n/translator.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_shell.h"
#include "hub/sessions/ui/history_list.h"
#include "hub/sessions/ui/sessions_module.h"
#include "tests/support/language_check.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/games/games_page_fixture.h"

namespace vopa::games {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using vopa::test::foreign_texts;
using vopa::test::shown_texts;
using vopa::test::wait_until;

// Titles made of catalogue words: a translation must never reach into them.
const std::string LIFE = "Das Spiel des Lebens";
// EVENING also names the executable and LIFE a folder in the status test, so translated words in
// file and folder names are checked too.
const std::string EVENING = "Spieleabend";

// The test's language for this test only; the others run in German.
struct InLanguage {
    // Switches the active language for one scope; the destructor sets German back, even when an
    // ASSERT leaves the test early.
    explicit InLanguage(const char* language) { i18n::set_active_language(language); }
    ~InLanguage() { i18n::set_active_language("de"); }
};

// Appends texts to the end of the collected list.
void append(std::vector<std::string>& to, const std::vector<std::string>& texts) {
    to.insert(to.end(), texts.begin(), texts.end());
}

// Collects the menu's action texts in menu order.
std::vector<std::string> menu_entries(QMenu* menu) {
    std::vector<std::string> texts;
    for (QAction* action : menu->actions())
        texts.push_back(action->text().toStdString());
    return texts;
}

// Runs once per interface language; the destructor sets German back so that later tests run in it.
struct GamesLanguageTest : GamesPageTest, ::testing::WithParamInterface<const char*> {
    ~GamesLanguageTest() override { i18n::set_active_language("de"); }

    // Scanning is not allowed, so the cache stays as given and the status line ends on the
    // translated "not permitted" text, which the wait checks.
    void start_in_language(const Json& cache) {
        start(cache, Json{{"setup_complete", true}, {"scan_permission", false}, {"language", GetParam()}});
        // The first load's status says scanning is not allowed.
        ASSERT_TRUE(
            wait_until([&] { return hub->status_var().get() == translated(texts::SCAN_NOT_PERMITTED); }));
    }

    // What the cards of the games page draw.
    std::vector<std::string> card_texts() {
        // Button labels, the running and ready texts, then per card the launcher-and-id line and
        // the play line, as the painter draws them.
        std::vector<std::string> texts;
        const CardTexts& card = view()->texts();
        append(texts, std::vector<std::string>(card.buttons.begin(), card.buttons.end()));
        append(texts, {card.running, card.ready});
        for (std::size_t i = 0; i < view()->card_count(); ++i) {
            const Game& game = library_games()[view()->game_index(i)];
            // The launcher name is passed through the card's launcher lookup before it fills the
            // template's placeholders.
            texts.push_back(fill_args(card.launcher_with_id, {card.launcher(game.launcher), game.app_id}));
            texts.push_back(games->card_play_line(view()->game_index(i)));
        }
        return texts;
    }
};

// Every page, dialog and painted row of the games and history features, built in the test's language,
// shows nothing of the other one.
TEST_P(GamesLanguageTest, PagesDialogsAndRowsShowOnlyTheActiveLanguage) {
    const std::string language = GetParam();
    Json cache = Json::array();
    cache.push_back(game("Witcher", "Manuell", folder("witcher"), ""));
    cache.push_back(game("Anno", "Steam", folder("anno"), ""));
    start_in_language(cache);
    hub->resize(1200, 800);
    hub->show();

    struct Shown {
        std::string what;
        std::vector<std::string> texts;
    };
    std::vector<Shown> all;
    // The status line is collected before any page changes it.
    all.push_back({"status line", {hub->status_var().get()}});
    hub->show_page(sessions::HISTORY_PAGE);
    // The history page is read once while empty, for its empty-state text.
    all.push_back({"history empty", shown_texts(*hub->page())});

    // Sessions of a month ago, yesterday and today; one of a folder the user added, one of a film.
    const std::time_t now = std::time(nullptr);
    const auto add = [&](const std::string& title, const std::string& launcher, double seconds,
                         std::time_t when) {
        // Start and end are the same stamp; only the day matters to the texts checked.
        f.history->add(title, launcher, seconds, "game", "", iso_local_time(when), iso_local_time(when));
    };
    // Three hours and one minute, forty days ago, so that a date rather than a day name is shown.
    add("Witcher", "Manuell", 3 * 3600 + 60, now - 40 * 86400);
    add("Anno", "Steam", 75, now - 86400);
    // An untitled film session.
    add("", "Film/Serie", 9, now);
    hub->show_page(games::GAMES_PAGE);

    std::vector<std::string> list = shown_texts(*hub->page());
    append(list, card_texts());
    // The context menu of the first card joins the list's texts.
    append(list, menu_entries(view()->open_menu(0, QPoint(0, 0))));
    all.push_back({"games list", list});

    games->set_view(GamesView::grid);
    ASSERT_NE(games->cover_grid(), nullptr);
    std::vector<std::string> grid = shown_texts(*hub->page());
    append(grid, card_texts());
    all.push_back({"games grid", grid});

    // A search that matches nothing shows the page's empty state.
    games->set_search_text("nothing like it");
    all.push_back({"games empty", shown_texts(*hub->page())});

    hub->show_page(sessions::HISTORY_PAGE);
    std::vector<std::string> history = shown_texts(*hub->page());
    auto* rows = hub->page()->findChild<sessions::HistoryList*>("history_list");
    ASSERT_NE(rows, nullptr);
    // Painted rows are not widgets, so their title and detail are read from the list directly.
    for (std::size_t i = 0; i < rows->row_count(); ++i)
        append(history, {rows->row(i).title, rows->row(i).detail});
    all.push_back({"history", history});

    StartupProgress progress(hub, *f.library, Json::object(), hub->palette());
    all.push_back({"startup progress", shown_texts(progress)});
    // A finished scan's first done step, as shown at 98 percent.
    progress.set_progress(98, scan_done_steps(2)[0].status, scan_done_steps(2)[0].detail);
    all.push_back({"startup progress done", shown_texts(progress)});

    for (const Shown& shown : all) {
        // A group with no texts would pass the language check unseen, so each must be non-empty.
        EXPECT_THAT(shown.texts, ::testing::Not(IsEmpty())) << shown.what;
        EXPECT_THAT(foreign_texts(shown.texts, language), IsEmpty()) << shown.what << " in " << language;
    }
}

// Names in the language's alphabetical order: letters with accents among the plain ones, not after Z.
TEST_P(GamesLanguageTest, NamesSortInTheLanguagesOrder) {
    // Letters with accents sort among their plain letters and case is ignored, so "bravo" comes
    // second.
    const std::vector<std::string> sorted = {"Ærøskøbing", "bravo", "Çatal", "Delta", "Élan",
                                             "Foxtrot",    "Ōkami", "Papa",  "Zulu"};
    Json cache = Json::array();
    // Given in scrambled order, so a passing result cannot come from insertion order.
    for (const char* name :
         {"Zulu", "Ōkami", "Élan", "Papa", "Çatal", "Foxtrot", "Ærøskøbing", "Delta", "bravo"})
        cache.push_back(game(name, "Steam", folder(name), ""));
    start_in_language(cache);
    std::vector<std::string> shown;
    // Default order is by name; the indices point into the library's games.
    for (std::size_t index : games->filtered_games())
        shown.push_back(library_games()[index].title);
    EXPECT_THAT(shown, ElementsAreArray(sorted));
}

// Every parameterised test runs once in German and once in English.
INSTANTIATE_TEST_SUITE_P(BothLanguages, GamesLanguageTest, ::testing::Values("de", "en"));

// Every status a card action, a scan or the watch gives keeps the game's title as it is, in English.
TEST(GameStatusTexts, TitlesArriveUntouchedInEnglish) {
    const InLanguage english("en");
    test::TempDir dir;
    platform::FakeShell shell;
    platform::FakeProcessTable processes;
    const LauncherMap launchers = LauncherMap::all_empty();
    // All launcher entries are empty, so no launcher path can make play or update succeed.
    const GameActions actions(shell, &processes, launchers);
    // The file must exist for the EXE action; its content is just a short marker.
    test::write_file(dir / (EVENING + ".exe"), "MZ");
    const std::string exe = (dir / (EVENING + ".exe")).string();
    const Game life{LIFE, "Steam", dir.path().string(), exe, "42", "steam://rungameid/42"};
    // Its install folder is a subfolder that was never created, so opening it fails.
    const Game evening{EVENING, "Manuell", (dir / LIFE).string(), exe};
    // No executable and no start target, so play can only fail.
    const Game untargeted{LIFE, "GOG Galaxy", dir.path().string()};

    // Sets the process table to one process of Spieleabend.exe, or to none, and optionally makes
    // it unkillable. Status and error are joined, so one comparison covers whichever field the
    // outcome fills.
    const auto stop_with = [&](bool running, bool unkillable) {
        processes.set_processes(running
                                    ? std::vector<platform::ProcessInfo>{{7, 1, {EVENING + ".exe"}, {exe}}}
                                    : std::vector<platform::ProcessInfo>{});
        processes.set_unkillable(unkillable);
        const ActionOutcome outcome = actions.stop(evening);
        return outcome.status + outcome.error;
    };
    // The elements of a braced list are evaluated in order, so the three stop calls see the
    // process table each of them sets up.
    const std::pair<std::string, std::string> cases[] = {
        {actions.play(life).status, "Starting Das Spiel des Lebens …"},
        {actions.play(untargeted).error,
         "Das Spiel des Lebens could not be started.\n\nNo start target found"},
        {stop_with(false, false), "Spieleabend was not running"},
        {stop_with(true, true), "Spieleabend could not be ended.\n\nProcesses still running: 1"},
        {stop_with(true, false), "Spieleabend was stopped"},
        {actions.update(life).status, "Update/launcher opened for Das Spiel des Lebens"},
        {actions.open_folder(evening).error, "Folder not found.\n\n" + evening.install_dir},
        {actions.run_exe(evening).status, "EXE started: Spieleabend.exe"},
        {texts::folder_unreadable(evening.install_dir), "Folder not readable: " + evening.install_dir},
        {texts::already_running(LIFE), "Das Spiel des Lebens is already running"},
        {texts::not_recognised(EVENING), "Spieleabend was not recognised – no play time recorded"},
        {texts::scan_done(1, 2), "Scan done: 1 game found • 2 folders not readable"},
        {texts::first_scan_failed(LIFE), "Start scan failed: Das Spiel des Lebens"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

#ifndef _WIN32  // POSIX zone names in TZ
// Durations, dates and counts through the catalogue and the language's number format.
TEST(TimeAndCountTexts, WrittenTheActiveLanguagesWay) {
    // A fixed zone makes "today", "yesterday" and the local times independent of the machine.
    setenv("TZ", "Europe/Berlin", 1);
    // Without tzset the changed TZ would not reach the local-time functions.
    tzset();
    const std::time_t now = 1774822500;  // 2026-03-30 00:15 in Berlin
    // Three hours twelve minutes played, a last-played stamp and a count of 4.
    const sessions::PlayTotals played{3 * 3600 + 12 * 60, "2024-05-01T14:03:09+02:00", 4};
    const struct {
        const char* language;
        std::vector<std::string> shown;
    } cases[] = {
        {"de",
         {"0 Sek.", "1 Min. 1 Sek.", "100 Std. 0 Min.", "heute 00:05", "gestern 01:10", "28.03.2026",
          "3 Std. 12 Min. gespielt  •  zuletzt 01.05.2024", "Noch nie gespielt", "0 Spiele", "1 Spiel",
          "5.000 Spiele"}},
        {"en",
         {"0 sec", "1 min 1 sec", "100 hr 0 min", "today 00:05", "yesterday 01:10", "28 Mar 2026",
          "3 hr 12 min played  •  last 1 May 2024", "Never played", "0 games", "1 game", "5,000 games"}},
    };
    for (const auto& c : cases) {
        const InLanguage language(c.language);
        // 0.4 seconds shows as 0, 61 as one minute one second, and 360000 as 100 hours.
        const std::vector<std::string> shown = {
            fmt_duration(0.4),
            fmt_duration(61),
            fmt_duration(360000),
            fmt_when("2026-03-30T00:05:00+02:00", now),
            fmt_when("2026-03-29T01:10:42+01:00", now),
            fmt_when("2026-03-28T23:59:59+01:00", now),
            play_line(&played, now),
            play_line(nullptr, now),
            i18n::translated_q(texts::GAME_COUNT, 0).toStdString(),
            i18n::translated_q(texts::GAME_COUNT, 1).toStdString(),
            i18n::translated_q(texts::GAME_COUNT, 5000).toStdString(),
        };
        EXPECT_EQ(shown, c.shown) << c.language;
    }
    // Restores the process's zone for the tests that follow.
    unsetenv("TZ");
    tzset();
}
#endif

}  // namespace
}  // namespace vopa::games
