// Play sessions from consecutive process snapshots, and the usage history they write.
#include "hub/sessions/play_sessions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/time_format.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/process_tree.h"
#include "hub/sessions/session_journal.h"
#include "tests/support/temp_dir.h"

namespace vopa::sessions {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A hand-moved clock, a data folder and a fake process source feeding one tracker.
struct SessionsFixture : ::testing::Test {
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    platform::FakeProcessTable processes;
    double now = 1'700'000'000.0;
    // The clock reads now through this, so tests move time simply by adding to now.
    Clock clock = [this] { return now; };
    History history{folder, clock};
    SessionTracker tracker{history, clock};
    // Beta and Gamma share an executable name, so a name alone cannot tell them apart. Delta has
    // none, so only a Play click can open its session.
    std::vector<TrackedProgram> games = {
        {"uid-a", "Alpha", "Steam", "alpha.exe"},
        {"uid-b", "Beta", "Epic Games", "shared.exe"},
        {"uid-c", "Gamma", "Manuell", "shared.exe"},
        {"uid-d", "Delta", "GOG Galaxy", ""},  // no executable known
    };

    ProcessStart process_start = [this](std::uint32_t pid) { return processes.start_time(pid); };

    // Returns what apply_snapshot returns; the grace test shows this to be the titles of Play
    // sessions dropped unconfirmed.
    std::vector<std::string> snapshot() { return tracker.apply_snapshot(running_programs(processes.snapshot()), games); }
    // Reads the file on disk, not the in-memory history, and gives null while no file exists.
    Json stored() { return load_json(folder.path(HISTORY_FILE), nullptr); }
};

TEST_F(SessionsFixture, StartSeenOpensAndStopSeenWritesTheWholeSecondsOfTheSpan) {
    // The uppercase name still matches alpha.exe, so image names are compared without case.
    processes.set_running({"systemd", "ALPHA.EXE"});
    snapshot();
    ASSERT_EQ(tracker.active_sessions().count("uid-a"), 1u);
    EXPECT_TRUE(tracker.is_running(games[0]));
    EXPECT_EQ(tracker.current_name(games), "Alpha");
    EXPECT_THAT(stored(), ::testing::IsNull()) << "nothing is written while the session is open";

    now += 59.9;
    processes.set_running({"systemd"});
    snapshot();
    EXPECT_THAT(tracker.active_sessions(), IsEmpty());
    EXPECT_EQ(tracker.current_name(games), "");
    const Json history_file = stored();
    ASSERT_EQ(history_file.size(), 1u);
    const Json& entry = history_file[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("title", "launcher", "duration", "kind", "url", "started_at", "ended_at"));
    EXPECT_EQ(entry["title"], "Alpha");
    EXPECT_EQ(entry["launcher"], "Steam");
    // 59.9 s is written as 59: the span is cut to whole seconds.
    EXPECT_EQ(entry["duration"], 59);
    EXPECT_EQ(entry["kind"], "game");
    EXPECT_EQ(entry["url"], "");
    EXPECT_NE(entry["started_at"], entry["ended_at"]);
}

TEST_F(SessionsFixture, PlayBeforeTheGameIsSeenKeepsTheClickAsStart) {
    tracker.open_game_session("uid-a", "Alpha", "Steam");
    now += 20;  // the launcher starts the game
    processes.set_running({"alpha.exe"});
    snapshot();
    tracker.open_game_session("uid-a", "Alpha", "Steam");  // a second Play opens nothing new
    now += 100;
    processes.set_running({});
    snapshot();
    ASSERT_EQ(history.entries().size(), 1u);
    // The span runs from the first click: 20 + 100 = 120. The second Play did not restart it.
    EXPECT_EQ(history.entries()[0]["duration"], 120);
}

TEST_F(SessionsFixture, PlayNeverSeenCountsNoTimeAndIsDroppedAfterTheGrace) {
    tracker.open_game_session("uid-d", "Delta", "GOG Galaxy");  // its executable is not known
    now += 5;
    processes.set_running({"alpha.exe"});
    snapshot();
    // Five seconds after the click plus this advance is still five seconds short of the grace, so
    // the session is kept; the next five seconds reach it and the session is dropped with no
    // history entry.
    now += SessionTracker::CONFIRM_GRACE_S - 10;
    EXPECT_THAT(snapshot(), IsEmpty()) << "launchers and updates may take a while";
    EXPECT_EQ(tracker.active_sessions().count("uid-d"), 1u);
    now += 5;
    EXPECT_THAT(snapshot(), ElementsAre("Delta"));
    EXPECT_EQ(tracker.active_sessions().count("uid-d"), 0u);
    EXPECT_THAT(history.entries(), IsEmpty());

    // Closing the hub writes the game that ran, but not a Play the hub never saw come up.
    tracker.open_game_session("uid-b", "Beta", "Epic Games");
    now += 30;
    tracker.finalize();
    EXPECT_THAT(tracker.active_sessions(), IsEmpty());
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0]["title"], "Alpha");
    // Alpha was first seen at the snapshot five seconds after the Delta click, so its span is
    // (CONFIRM_GRACE_S - 10) + 5 + 30. Beta, opened by Play but never seen, is not written.
    EXPECT_EQ(stored()[0]["duration"], 205);
    tracker.finalize();
    EXPECT_EQ(stored().size(), 1u) << "a second close writes nothing";
}

// Two installs of one engine: the same executable name in two folders.
TEST_F(SessionsFixture, GamesSharingAnExecutableNameAreToldApartByPath) {
    // Both paths go through comparable_path, the same form the tracker compares against.
    games[1].path = platform::comparable_path("/games/Beta/shared.exe");
    games[2].path = platform::comparable_path("/games/Gamma/shared.exe");
    processes.set_processes({{200, 1, {"shared.exe"}, {"/games/Gamma/shared.exe"}}});
    snapshot();
    EXPECT_FALSE(tracker.is_running(games[1]));
    EXPECT_TRUE(tracker.is_running(games[2]));
    EXPECT_EQ(tracker.active_sessions().size(), 1u);
    EXPECT_EQ(tracker.current_name(games), "Gamma");

    // A process whose path the system does not tell counts only for a game it can only be: with the
    // name shared, for none, unless the user just started one of them.
    processes.set_processes({{201, 1, {"shared.exe"}, {""}}});
    now += 3;
    snapshot();
    EXPECT_FALSE(tracker.is_running(games[1]));
    EXPECT_FALSE(tracker.is_running(games[2]));
    // The pathless process no longer fits Gamma, so Gamma's session closed after 3 s.
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["title"], "Gamma");
    tracker.open_game_session("uid-b", "Beta", "Epic Games");
    snapshot();
    // A fresh Play for Beta settles the ambiguity in its favour.
    EXPECT_TRUE(tracker.is_running(games[1]));
    EXPECT_FALSE(tracker.is_running(games[2]));

    games[0].path = platform::comparable_path("/games/Alpha/alpha.exe");
    processes.set_processes({{202, 1, {"alpha.exe"}, {""}}});
    snapshot();
    EXPECT_TRUE(tracker.is_running(games[0])) << "a unique name is enough without a path";
    processes.set_processes({{203, 1, {"alpha.exe"}, {"/elsewhere/alpha.exe"}}});
    snapshot();
    EXPECT_FALSE(tracker.is_running(games[0])) << "a known path elsewhere is another program";
}

// A failed snapshot counts as nothing running and closes Alpha after 7 s. The next good one opens
// a new session starting at that snapshot rather than resuming the old one.
TEST_F(SessionsFixture, FailedSnapshotClosesRunningSessionsAndTheNextOneReopens) {
    processes.set_running({"alpha.exe"});
    snapshot();
    now += 7;
    processes.set_failing(true);
    snapshot();
    EXPECT_THAT(tracker.running_names(), IsEmpty());
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["duration"], 7);
    processes.set_failing(false);
    now += 1;
    snapshot();
    EXPECT_EQ(tracker.active_sessions().at("uid-a").started, now);
}

TEST_F(SessionsFixture, WineRunProgramCountsByItsOwnName) {
    games[0].image = image_name_of("C:\\Games\\Alpha\\Game-Win64-Shipping.exe");
    // The process lists the loader first and the game's image name second, and the game still
    // counts.
    processes.set_processes({{300, 1, {"wine64-preloader", "Game-Win64-Shipping.exe"}}});
    snapshot();
    EXPECT_TRUE(tracker.is_running(games[0]));
}

// Apps go in as a third list. Their entries keep the App launcher and are written with kind "app".
TEST_F(SessionsFixture, AppSessionsWriteUnderAppWithTheirOwnKind) {
    const std::vector<TrackedProgram> apps = {{"app-1", "Editor", "App", "editor"}};
    tracker.apply_snapshot(names_only({"editor"}), games, apps);
    EXPECT_EQ(tracker.current_name(games, apps), "Editor");
    now += 12;
    tracker.apply_snapshot({}, games, apps);
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["launcher"], "App");
    EXPECT_EQ(history.entries()[0]["kind"], "app");
    EXPECT_EQ(history.entries()[0]["duration"], 12);
}

TEST_F(SessionsFixture, HistoryKeepsTheNewest2000AndReadsBrokenStoresAsEmpty) {
    Json many = Json::array();
    for (int i = 0; i < 2000; ++i)
        many.push_back(Json{{"title", "old " + std::to_string(i)}});
    write_store(folder.path(HISTORY_FILE), many);
    history.load();
    ASSERT_EQ(history.entries().size(), 2000u);
    // This is the 2,001st entry. Its negative duration is stored as 0, and the given start time
    // and url are kept as passed.
    history.add("Newest", "Web", -4.0, "web", "https://example.org", "2024-01-01T10:00:00+01:00");
    const Json file = stored();
    ASSERT_EQ(file.size(), 2000u);
    EXPECT_EQ(file[0]["title"], "old 1") << "the 2,001st entry drops the oldest";
    EXPECT_EQ(file[1999]["title"], "Newest");
    EXPECT_EQ(file[1999]["duration"], 0);
    EXPECT_EQ(file[1999]["started_at"], "2024-01-01T10:00:00+01:00");
    EXPECT_EQ(file[1999]["url"], "https://example.org");

    // A non-array, text that is not JSON, truncated JSON, and an array of non-objects all load as
    // an empty history.
    for (const char* broken : {"{\"title\": 1}", "not json", "[1,", "[1, \"x\"]"}) {
        test::write_file(folder.path(HISTORY_FILE), broken);
        history.load();
        EXPECT_THAT(history.entries(), IsEmpty()) << broken;
    }
}

// A hub killed while a game runs: its session is written at the next start, ending when it was last seen.
// A game removed from the library while its session is open ends when it was last seen, not when the
// hub closes; a list not loaded yet (empty) ends nothing.
TEST_F(SessionsFixture, ASessionWhoseProgramLeavesTheListEndsAtItsLastSighting) {
    // Alpha is seen at the start and again 30 s later, then the list changes 100 s on.
    processes.set_running({"alpha.exe"});
    snapshot();
    now += 30;
    snapshot();
    now += 100;
    tracker.apply_snapshot(running_programs(processes.snapshot()), {});
    EXPECT_EQ(tracker.active_sessions().count("uid-a"), 1U) << "an empty list is one not loaded yet";
    // The list now lacks Alpha, so its session ends at the sighting 100 s earlier with the 30 s
    // seen.
    tracker.apply_snapshot(running_programs(processes.snapshot()), {games[1]});
    EXPECT_THAT(tracker.active_sessions(), IsEmpty());
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0]["duration"], 30);
    EXPECT_EQ(stored()[0]["ended_at"], iso_at(now - 100));
}

TEST_F(SessionsFixture, JournaledSessionsAreRecoveredAtTheirLastConfirmedTime) {
    SessionJournal journal(folder);
    tracker.set_journal(&journal);
    tracker.open_game_session("uid-a", "Alpha", "Steam");
    tracker.open_game_session("uid-d", "Delta", "GOG Galaxy");  // never seen: nothing to recover
    now += 10;
    processes.set_running({"alpha.exe"});
    snapshot();
    now += 40;
    snapshot();
    const double last_seen = now;
    // Alpha's journal entry holds the click time and its last confirmed sighting; Delta was never
    // seen.
    now += 500;  // the hub dies without closing anything

    History after{folder, clock};
    after.load();
    SessionJournal next_start(folder);
    processes.set_running({});
    // Nothing runs now, so the journaled Alpha session is written out instead of being carried,
    // using the last sighting as its end.
    EXPECT_EQ(next_start.recover_into(after, process_start).written, 1);
    ASSERT_EQ(stored().size(), 1u);
    const Json entry = stored()[0];
    EXPECT_EQ(entry["title"], "Alpha");
    EXPECT_EQ(entry["duration"], 50) << "from the click to the last snapshot that saw it";
    EXPECT_EQ(entry["ended_at"], iso_local_time(static_cast<std::time_t>(last_seen)));
    // Recovery empties the journal, so a second pass writes nothing.
    EXPECT_EQ(SessionJournal(folder).recover_into(after, process_start).written, 0) << "recovered once";

    for (const char* broken : {"{", "{\"uid\": 1}", "[{\"started\": \"x\", \"last_seen\": 5}]"}) {
        test::write_file(folder.path(OPEN_SESSIONS_FILE), broken);
        EXPECT_EQ(SessionJournal(folder).recover_into(after, process_start).written, 0) << broken;
    }
    EXPECT_EQ(stored().size(), 1u);
}

// A hub killed and started again while a game runs: the game's run is one session when the very process
// it was seen as still runs; a process that ended, or a new one under a reused id, ends the session at
// its last sighting.
TEST_F(SessionsFixture, ARestartedHubCarriesOnTheSessionOfTheSameRunningProcess) {
    // Cases: the same process still runs, and its run becomes one 60 s session (8 + 20 + 32). The
    // game stopped, and only the 8 s seen before the kill remain. The pid now has another start
    // time, so the old 8 s are written and the new process counts 32 s of its own.
    struct Case {
        const char* what;
        bool same_process_runs;
        bool pid_reused;
        std::vector<int> durations;
    };
    for (const Case& c : {Case{"the same process still runs", true, false, {60}},
                          Case{"the game ended while the hub was away", false, false, {8}},
                          Case{"its pid now belongs to a newer process", true, true, {8, 32}}}) {
        // Each case gets its own folder so histories and journals don't mix; the shared clock
        // keeps running, and the extra 1000 s at the end keeps cases apart in time.
        test::TempDir case_dir;
        DataFolder case_folder{case_dir.path(), secrets};
        History first_history{case_folder, clock};
        SessionJournal journal(case_folder);
        SessionTracker first{first_history, clock};
        first.set_journal(&journal);
        first.set_process_start(process_start);
        processes.set_running({"alpha.exe"});
        // A start time is set for pid 100; case three models pid reuse by changing it.
        processes.set_start_time(100, 5000);
        first.apply_snapshot(running_programs(processes.snapshot()), games);
        now += 8;
        first.apply_snapshot(running_programs(processes.snapshot()), games);
        now += 20;  // killed; the next start comes 20 s later

        if (!c.same_process_runs) processes.set_running({});
        if (c.pid_reused) processes.set_start_time(100, 7000);
        History history_after{case_folder, clock};
        history_after.load();
        SessionJournal next_journal(case_folder);
        SessionTracker next{history_after, clock};
        next.set_journal(&next_journal);
        next.set_process_start(process_start);
        SessionJournal::Recovery recovery = next_journal.recover_into(history_after, process_start);
        // Carried sessions are handed to the new tracker before its first snapshot, so that
        // snapshot continues them instead of opening new ones.
        for (SessionJournal::Carried& carried : recovery.carried)
            next.continue_session(carried.uid, std::move(carried.session), carried.app);
        next.apply_snapshot(running_programs(processes.snapshot()), games);
        now += 32;
        next.apply_snapshot(running_programs(processes.snapshot()), games);
        processes.set_running({});
        next.apply_snapshot(running_programs(processes.snapshot()), games);

        std::vector<int> durations;
        for (const Json& entry : load_json(case_folder.path(HISTORY_FILE), Json::array()))
            durations.push_back(entry["duration"].get<int>());
        EXPECT_EQ(durations, c.durations) << c.what;
        now += 1000;
    }
}

}  // namespace
}  // namespace vopa::sessions
