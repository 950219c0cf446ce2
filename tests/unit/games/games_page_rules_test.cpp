// The games page's rules without a window: filtering and counting, the shortened folder, and the five
// card actions with their status texts and error boxes.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "hub/foundation/time_format.h"
#include "hub/games/first_scan.h"
#include "hub/games/game_actions.h"
#include "hub/games/game_filter.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_shell.h"
#include "tests/support/temp_dir.h"

namespace vopa::games {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Positions 0 to 3 are the indices the filter cases expect. Each entry lists title, launcher,
// folder, exe and target, and later fields may be left out. The Witcher folder holds "Steam" and
// Fortnite has no exe.
std::vector<Game> library() {
    return {
        {"Counter-Strike 2", "Steam", "/games/steam/cs2", "/games/steam/cs2/cs2.exe", "730"},
        {"Fortnite", "Epic Games", "/games/epic/Fortnite", "", "Fortnite"},
        {"Ärger Spiel", "Manuell", "/home/u/Spiele/Aerger", "/home/u/Spiele/Aerger/a.exe"},
        {"Witcher 3", "GOG Galaxy", "/games/gog/Witcher3 Steam Edition"},
    };
}

// Each text is folded two ways. fold_text drops accents, for example ü to u and ß to ss.
// fold_text_spelled writes umlauts out, for example ü to ue. Letters with no written-out form fold
// the same both ways, and symbols stay as they are.
TEST(GameFilter, FoldedTextIgnoresCaseAndAccents) {
    const struct {
        const char* text;
        const char* folded;
        const char* spelled;  // umlauts written out
    } cases[] = {
        {"Grüne Straße", "grune strasse", "gruene strasse"},
        {"ÜBER Öl, Ärger", "uber ol, arger", "ueber oel, aerger"},
        {"Çà et là", "ca et la", "ca et la"},
        {"Łódź Œuvre", "lodz oeuvre", "lodz oeuvre"},
        {"Ørsted Æon", "orsted aeon", "orsted aeon"},
        {"× ÷ €", "× ÷ €", "× ÷ €"},
        {"Ελλάδα", "ελλάδα", "ελλάδα"},  // other scripts are only lower-cased
    };
    for (const auto& c : cases) {
        // Streaming the input names the case that failed.
        EXPECT_EQ(fold_text(c.text), c.folded) << c.text;
        EXPECT_EQ(fold_text_spelled(c.text), c.spelled) << c.text;
    }
}

// A query matches when it is found in either folding of a field.
TEST(GameFilter, UmlautsAreFoundWrittenOutWithoutLosingPlainMatches) {
    const std::vector<Game> games = {
        {"Grüne Straße", "Manuell", "/g/1"},
        {"Mäuse über Öl", "Manuell", "/g/2"},
        {"Queen", "Manuell", "/g/3"},
        {"Michael", "Manuell", "/g/4"},
    };
    // Each query is paired with the indices into games that must be shown, in list order.
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {"gruene", {0}},
        {"grune", {0}},
        {"grüne", {0}},
        {"grue", {0}},  // typed so far
        {"GRUENE STRASSE", {0}},
        {"grüne strasse", {0}},
        {"straße", {0}},
        {"maeuse ueber oel", {1}},
        {"mause uber", {1}},
        {"gruen", {0}},
        // Texts that hold "ae", "oe" or "ue" themselves keep every plain substring.
        {"queen", {2}},
        {"een", {2}},
        {"uee", {2}},
        {"michael", {3}},
        {"ae", {1, 3}},  // "Mäuse" written out, and "Michael"
        {"grüene", {}},  // one letter is not both ways at once
    };
    for (const auto& [query, shown] : cases)
        EXPECT_EQ(filter_games(games, "Alle", query), shown) << query;
}

TEST(GameFilter, LauncherQueryAndCount) {
    const auto games = library();
    struct Case {
        const char* launcher;
        const char* query;
        std::vector<std::size_t> shown;
    };
    const Case cases[] = {
        {"Alle", "", {0, 1, 2, 3}},
        {"Alle", "  STEAM ", {0, 3}},  // the launcher name and the folder both
                                       // match
        {"Steam", "steam", {0}},
        {"Epic Games", "", {1}},
        {"Manuell", "", {2}},
        {"Xbox", "", {}},
        {"Alle", "ärger", {2}},  // letters beyond ASCII lower-case too
        {"Alle", "ÄRGER", {2}},
        {"Alle", "/home/u/spiele", {2}},
        {"Alle", "nothing", {}},
        {"steam", "", {}},  // the launcher must match exactly
        // Accents and case do not matter, and the app id is found too.
        {"Alle", "arger", {2}},
        {"Alle", "ARGER spiel", {2}},
        {"Alle", "730", {0}},
        {"Alle", "witcher 3 steam", {}},  // never across two fields
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter_games(games, c.launcher, c.query), c.shown) << c.launcher << " / " << c.query;
        // The second call passes search keys built beforehand, one per game in the same order. It
        // must give the same result as the call that builds them itself.
        std::vector<SearchKey> keys;
        for (const Game& g : games)
            keys.push_back(search_key(g));
        EXPECT_EQ(filter_games(games, c.launcher, c.query, keys), c.shown) << "with kept keys";
    }
}

TEST(GameFilter, FolderOf89CharactersIsWholeAnd90IsShortened) {
    // 89 characters is the longest folder shown whole.
    const std::string f89(89, 'x');
    EXPECT_EQ(shorten_folder(f89), f89);
    // The 90-character path loses its first three characters to the ellipsis, which leaves "…"
    // plus 87 of the 88 y's.
    const std::string f90 = "ab" + std::string(88, 'y');
    EXPECT_EQ(shorten_folder(f90), "…" + std::string(87, 'y'));
    // Characters, not bytes: 89 umlauts stay whole.
    std::string umlauts;
    for (int i = 0; i < 89; ++i)
        umlauts += "ü";
    EXPECT_EQ(shorten_folder(umlauts), umlauts);
    // Each ü is two bytes in UTF-8, so substr(4) drops two umlauts. From 90 umlauts this leaves
    // "…" plus the last 87, the same count as the ASCII case.
    EXPECT_EQ(shorten_folder(umlauts + "ü"), "…" + umlauts.substr(2 * 2));
}

// actions is declared last so that shell, processes and launchers exist before it is built. The
// tests change launchers after construction and expect actions to use the new paths.
struct ActionsFixture : ::testing::Test {
    test::TempDir dir;
    platform::FakeShell shell;
    platform::FakeProcessTable processes;
    // The map starts with every launcher path empty. The last test counts 8 entries.
    LauncherMap launchers = LauncherMap::all_empty();
    GameActions actions{shell, &processes, launchers};

    // Writes a one-byte file so that existence checks on the returned path pass.
    std::string existing(const std::string& name) {
        test::write_file(dir / name, "x");
        return (dir / name).string();
    }
};

TEST_F(ActionsFixture, PlayOpensTheLaunchTargetOrFallsBack) {
    // The sixth field is the launch target, which play opens as it is. The outcome also asks for a
    // session to be opened.
    Game steam{"CS2", "Steam", dir.path().string(), "", "730", "steam://rungameid/730"};
    auto outcome = actions.play(steam);
    EXPECT_EQ(outcome.status, "Starte CS2 …");
    EXPECT_TRUE(outcome.open_session);
    EXPECT_THAT(shell.opened, ElementsAre("steam://rungameid/730"));

    // A launch target that vanished: the executable, else the launcher, else the error.
    Game gone{"Old", "GOG Galaxy", dir.path().string(), existing("old.exe"), "", "/missing/old.exe"};
    shell.opened.clear();
    EXPECT_TRUE(actions.play(gone).open_session);
    EXPECT_THAT(shell.opened, ElementsAre(gone.exe_path));

    gone.exe_path = "";
    shell.opened.clear();
    outcome = actions.play(gone);
    // The error is the headline, a blank line, and then the reason.
    EXPECT_EQ(outcome.error, "Old konnte nicht gestartet werden.\n\nKein Startziel gefunden");
    EXPECT_FALSE(outcome.open_session);
    EXPECT_THAT(shell.opened, IsEmpty());

    // With a launcher path that exists on disk, the same game without an exe starts through its
    // launcher.
    launchers.set("GOG Galaxy", existing("GalaxyClient.exe"));
    outcome = actions.play(gone);
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_TRUE(outcome.open_session);
    EXPECT_THAT(shell.opened, ElementsAre(launchers.path("GOG Galaxy")));
}

// With refuse set, the fake shell rejects every open. Each action's error names the refused target
// after "Zugriff verweigert", and a failed play sets no status.
TEST_F(ActionsFixture, UriNobodyHandlesAndUnstartableExecutableGiveErrorBoxes) {
    shell.refuse = true;
    Game uplay{"Anno", "Ubisoft Connect", dir.path().string(), "", "4", "uplay://launch/4/0"};
    auto outcome = actions.play(uplay);
    EXPECT_EQ(outcome.error, "Anno konnte nicht gestartet werden.\n\nZugriff verweigert: uplay://launch/4/0");
    EXPECT_FALSE(outcome.open_session);
    EXPECT_TRUE(outcome.status.empty());

    Game manual{"Tool", "Manuell", dir.path().string(), existing("tool.exe")};
    outcome = actions.run_exe(manual);
    EXPECT_EQ(outcome.error, "EXE konnte nicht gestartet werden.\n\nZugriff verweigert: " + manual.exe_path);
    outcome = actions.update(uplay);
    EXPECT_EQ(outcome.error,
              "Launcher konnte nicht geöffnet werden.\n\nZugriff verweigert: uplay://launch/4/0");
}

// An absolute path of this system (a drive on Windows), so programs compare as the system gives them.
std::string native_path(std::string posix) {
#ifdef _WIN32
    // On Windows the POSIX form becomes, for example, "C:\games\steam\cs2\CS2.exe".
    std::replace(posix.begin(), posix.end(), '/', '\\');
    return "C:" + posix;
#else
    return posix;
#endif
}

// Stop matches running processes to the game's exe. The cases cover no process, a same-named
// program in another folder, a process without a path, and a kill that leaves the process alive.
TEST_F(ActionsFixture, StopEndsOnlyThisGameAndSaysWhatHappened) {
    const std::string own = native_path("/games/steam/cs2/CS2.exe");
    const std::string other = native_path("/other/cs2/CS2.exe");
    Game cs2{"CS2", "Steam", "/g", own, "730"};
    struct Case {
        std::vector<platform::ProcessInfo> running;
        bool name_when_pathless;
        bool unkillable;
        std::string status;
        std::string error;
        std::size_t left;  // processes still listed afterwards
    };
    const Case cases[] = {
        {{}, true, false, "CS2 lief nicht", "", 0},
        {{{7, 1, {"cs2.exe"}, {own}}, {8, 1, {"cs2.exe"}, {other}}},
         false,
         false,
         "CS2 wurde gestoppt",
         "",
         1},
        {{{8, 1, {"cs2.exe"}, {other}}}, true, false, "CS2 lief nicht", "", 1},
        {{{9, 1, {"CS2.EXE"}, {""}}}, true, false, "CS2 wurde gestoppt", "", 0},
        {{{9, 1, {"CS2.EXE"}, {""}}}, false, false, "CS2 lief nicht", "", 1},
        {{{7, 1, {"cs2.exe"}, {own}}},
         false,
         true,
         "",
         "CS2 konnte nicht beendet werden.\n\nProzesse laufen noch: 1",
         1},
    };
    for (const Case& c : cases) {
        processes.set_processes(c.running);
        processes.set_unkillable(c.unkillable);
        const auto outcome = actions.stop(cs2, c.name_when_pathless);
        EXPECT_EQ(outcome.status, c.status) << c.running.size() << c.name_when_pathless;
        EXPECT_EQ(outcome.error, c.error);
        // In every case a refresh is asked for soon, even when nothing ran.
        EXPECT_TRUE(outcome.refresh_soon);
        EXPECT_EQ(processes.snapshot().size(), c.left) << c.status;
    }

    // A game with no exe cannot be matched to a process, so stop gives a warning instead of an
    // error box.
    Game unknown{"Witcher", "GOG Galaxy", "/g"};
    auto outcome = actions.stop(unknown);
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.error, "Für dieses Spiel wurde keine eindeutige EXE erkannt.");

    // When the kill call itself fails, its message becomes the reason and no refresh is asked for.
    processes.set_kill_error("Zugriff verweigert");
    outcome = actions.stop(cs2);
    EXPECT_EQ(outcome.error, "Stoppen fehlgeschlagen.\n\nZugriff verweigert");
    EXPECT_FALSE(outcome.refresh_soon);
}

TEST_F(ActionsFixture, DeletedExecutableOrLauncherIsAnErrorNotAStart) {
    // The exe path points into the temp dir but no file was written there.
    Game gone{"Old", "Manuell", dir.path().string(), (dir / "deleted.exe").string()};
    auto outcome = actions.run_exe(gone);
    EXPECT_EQ(outcome.error, "EXE konnte nicht gestartet werden.\n\nDatei nicht gefunden: " + gone.exe_path);
    EXPECT_TRUE(outcome.status.empty());

    // The path is set, but no file was written at it.
    launchers.set("GOG Galaxy", (dir / "GalaxyClient.exe").string());  // uninstalled since the scan
    Game galaxy{"Witcher", "GOG Galaxy", dir.path().string()};
    outcome = actions.play(galaxy);
    EXPECT_FALSE(outcome.open_session);
    EXPECT_EQ(outcome.error, "Witcher konnte nicht gestartet werden.\n\nDatei nicht gefunden: " +
                                 launchers.path("GOG Galaxy"));
    EXPECT_THAT(shell.opened, IsEmpty());
}

// Update picks by launcher. Steam opens its downloads page, Epic reuses the launch target, and
// Ubisoft builds a URI from the id. GOG opens the launcher program, and the EA game opens the path
// in its seventh field. update_target_of must name exactly what update opens.
TEST_F(ActionsFixture, UpdateOpensTheFirstRuleThatApplies) {
    struct Case {
        Game game;
        std::string opened;  // "" when the error box is expected
    };
    const std::string galaxy = existing("GalaxyClient.exe");
    const std::string ea_updater = existing("EADesktop.exe");
    launchers.set("GOG Galaxy", galaxy);
    const Case cases[] = {
        {{"CS2", "Steam", "/g", "", "730", "steam://rungameid/730"}, "steam://open/downloads"},
        {{"Fortnite", "Epic Games", "/g", "", "F",
          "com.epicgames.launcher://apps/F?action=launch&silent=true"},
         "com.epicgames.launcher://apps/F?action=launch&silent=true"},
        {{"Anno", "Ubisoft Connect", "/g", "", "4"}, "uplay://launch/4/0"},
        {{"Witcher", "GOG Galaxy", "/g"}, galaxy},
        {{"Sims", "EA app", "/g", "", "", "", ea_updater}, ea_updater},
    };
    for (const Case& c : cases) {
        shell.opened.clear();
        auto outcome = actions.update(c.game);
        EXPECT_EQ(outcome.status, "Update/Launcher für " + c.game.title + " geöffnet");
        EXPECT_THAT(shell.opened, ElementsAre(c.opened)) << c.game.title;
        EXPECT_EQ(update_target_of(c.game, launchers), c.opened) << "the card offers what Update opens";
    }
    // With no GOG path, update fails and the card offers nothing.
    launchers.set("GOG Galaxy", "");
    shell.opened.clear();
    auto outcome = actions.update(Game{"Witcher", "GOG Galaxy", "/g"});
    EXPECT_EQ(outcome.error, "Launcher konnte nicht geöffnet werden.\n\nLauncher nicht erkannt");
    EXPECT_THAT(shell.opened, IsEmpty());
    // Nothing would update these, so their cards offer no Update.
    EXPECT_EQ(update_target_of(Game{"Witcher", "GOG Galaxy", "/g"}, launchers), "");
    EXPECT_EQ(update_target_of(Game{"Own", "Manuell", "/g", "/g/own.exe"}, launchers), "");
    // Ubisoft needs the id to build its URI, so an empty id gives no target.
    EXPECT_EQ(update_target_of(Game{"Anno", "Ubisoft Connect", "/g"}, launchers), "") << "no install id";
}

TEST_F(ActionsFixture, FolderAndExe) {
    Game game{"Tool", "Manuell", dir.path().string(), existing("Tool.exe")};
    EXPECT_TRUE(actions.open_folder(game).error.empty());
    EXPECT_THAT(shell.opened, ElementsAre(dir.path().string()));
    // A folder that no longer exists gives an error instead of an open.
    game.install_dir = (dir / "deleted").string();
    EXPECT_EQ(actions.open_folder(game).error, "Ordner nicht gefunden.\n\n" + game.install_dir);

    shell.opened.clear();
    auto outcome = actions.run_exe(game);
    EXPECT_EQ(outcome.status, "EXE gestartet: Tool.exe");
    EXPECT_FALSE(outcome.open_session) << "the snapshots notice the game by themselves";
    EXPECT_THAT(shell.opened, ElementsAre(game.exe_path));
    // With no exe, run_exe fails before the shell is asked.
    game.exe_path = "";
    EXPECT_EQ(actions.run_exe(game).error, "EXE konnte nicht gestartet werden.\n\nKeine EXE erkannt");
}

TEST(GameOrders, PlayedGamesFirstByTheChosenTotalNeverPlayedAfterInListOrder) {
    using sessions::PlayTotals;
    // Positions 0..4 in name order; 1 and 3 were never played.
    const std::vector<std::optional<PlayTotals>> totals = {
        PlayTotals{600, "2026-03-01T10:00:00+01:00", 2}, std::nullopt,
        PlayTotals{60, "2026-03-09T10:00:00+01:00", 1},  std::nullopt,
        PlayTotals{600, "2026-03-05T10:00:00+01:00", 3},
    };
    // Gives a pointer to a game's totals, or nullptr for a game never played. The pointers stay
    // valid because totals is not changed afterwards.
    const TotalsOf totals_of = [&](std::size_t index) { return totals[index] ? &*totals[index] : nullptr; };
    const struct {
        GameOrder order;
        std::vector<std::size_t> expected;
    } cases[] = {
        {GameOrder::name, {0, 1, 2, 3, 4}},
        {GameOrder::last_played, {2, 4, 0, 1, 3}},
        {GameOrder::play_time, {0, 4, 2, 1, 3}},  // equal totals keep the name order
        // 2 has no date (found before dates were kept), 4 one that is no date: both count as oldest.
        // 0 and 3 name the same moment in two offsets and keep the name order.
        {GameOrder::recently_added, {1, 0, 3, 2, 4}},
    };
    const std::vector<std::string> added = {"2026-03-01T10:00:00+01:00", "2026-03-05T08:00:00+01:00", "",
                                            "2026-03-01T09:00:00+00:00", "gestern"};
    // parse_iso of "" and of "gestern" gives no date, which the order treats as oldest.
    const AddedOf added_of = [&](std::size_t index) { return parse_iso(added[index]); };
    for (const auto& c : cases) {
        std::vector<std::size_t> shown = {0, 1, 2, 3, 4};
        order_games(shown, c.order, totals_of, added_of);
        EXPECT_EQ(shown, c.expected) << game_order_key(c.order);
    }
    // Keys are compared case-sensitively. An unknown or empty key falls back to name order.
    EXPECT_EQ(game_order_from("play_time"), GameOrder::play_time);
    EXPECT_EQ(game_order_from("PLAY_TIME"), GameOrder::name);
    EXPECT_EQ(game_order_from(""), GameOrder::name);
    EXPECT_EQ(game_order_from("recently_added"), GameOrder::recently_added);
}

TEST(GameOrders, PlayLine) {
    // 3*3600 + 12*60 = 11520 seconds, shown as "3 Std. 12 Min.". The date is written as
    // day.month.year.
    const sessions::PlayTotals played{3 * 3600 + 12 * 60, "2024-05-01T14:03:09+02:00", 4};
    const sessions::PlayTotals undated{59, "", 1};
    // A fixed moment after the session date, so the date is not written as "heute".
    const std::time_t later = 1'800'000'000;
    EXPECT_EQ(play_line(&played, later), "3 Std. 12 Min. gespielt  •  zuletzt 01.05.2024");
    // Under a minute the line shows seconds. With no date the "zuletzt" part is left out.
    EXPECT_EQ(play_line(&undated, later), "59 Sek. gespielt");
    EXPECT_EQ(play_line(nullptr, later), "Noch nie gespielt");
}

TEST(FirstScan, ClosingTexts) {
    auto steps = scan_done_steps(0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].detail, "0 Spiele wurden erkannt.");
    EXPECT_EQ(steps[1].detail, "0 Spiele bereit");
    EXPECT_EQ(texts::scan_done(12), "Scan fertig: 12 Spiele erkannt");
    // The percent is cut to a whole number (47.9 gives 47) and kept within 0 to 100.
    EXPECT_EQ(percent_text(47.9), "47 %");
    EXPECT_EQ(percent_text(140), "100 %");
    EXPECT_EQ(percent_text(-3), "0 %");
    EXPECT_EQ(LauncherMap::all_empty().entries().size(), 8u);
}

}  // namespace
}  // namespace vopa::games
