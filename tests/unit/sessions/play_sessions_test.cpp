// Play sessions from consecutive process snapshots, and the usage history they write.
#include "hub/sessions/play_sessions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_secret_protector.h"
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
    Clock clock = [this] { return now; };
    History history{folder, clock};
    SessionTracker tracker{history, clock};
    std::vector<TrackedProgram> games = {
        {"uid-a", "Alpha", "Steam", "alpha.exe"},
        {"uid-b", "Beta", "Epic Games", "shared.exe"},
        {"uid-c", "Gamma", "Manuell", "shared.exe"},
        {"uid-d", "Delta", "GOG Galaxy", ""},  // no executable known
    };

    void snapshot() { tracker.apply_snapshot(running_image_names(processes.snapshot()), games); }
    Json stored() { return load_json(folder.path(HISTORY_FILE), nullptr); }
};

TEST_F(SessionsFixture, StartSeenOpensAndStopSeenWritesTheWholeSecondsOfTheSpan) {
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
    EXPECT_EQ(history.entries()[0]["duration"], 120);
}

TEST_F(SessionsFixture, PlayNeverSeenStaysOpenUntilTheHubClosesAndFinalizeWritesEverything) {
    tracker.open_game_session("uid-d", "Delta", "GOG Galaxy");
    now += 5;
    processes.set_running({"alpha.exe"});
    snapshot();
    now += 10;
    snapshot();
    EXPECT_THAT(history.entries(), IsEmpty());
    now += 30.5;
    tracker.finalize();
    EXPECT_THAT(tracker.active_sessions(), IsEmpty());
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[0]["title"], "Delta") << "written in the order the sessions opened";
    EXPECT_EQ(stored()[0]["duration"], 45);
    EXPECT_EQ(stored()[1]["title"], "Alpha");
    EXPECT_EQ(stored()[1]["duration"], 40);
    tracker.finalize();
    EXPECT_EQ(stored().size(), 2u) << "a second close writes nothing";
}

TEST_F(SessionsFixture, TwoGamesSharingOneExecutableNameBothRunAndBothGetSessions) {
    processes.set_running({"shared.exe"});
    snapshot();
    EXPECT_TRUE(tracker.is_running(games[1]));
    EXPECT_TRUE(tracker.is_running(games[2]));
    EXPECT_EQ(tracker.active_sessions().size(), 2u);
    EXPECT_EQ(tracker.current_name(games), "Beta") << "the first running game of the list";
    processes.set_running({});
    now += 3;
    snapshot();
    ASSERT_EQ(history.entries().size(), 2u);
    EXPECT_EQ(history.entries()[0]["title"], "Beta");
    EXPECT_EQ(history.entries()[1]["title"], "Gamma");
}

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
    processes.set_processes({{300, 1, {"wine64-preloader", "Game-Win64-Shipping.exe"}}});
    snapshot();
    EXPECT_TRUE(tracker.is_running(games[0]));
}

TEST_F(SessionsFixture, AppSessionsWriteUnderAppWithTheirOwnKind) {
    const std::vector<TrackedProgram> apps = {{"app-1", "Editor", "App", "editor"}};
    tracker.apply_snapshot({"editor"}, games, apps);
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
    history.add("Newest", "Web", -4.0, "web", "https://example.org", "2024-01-01T10:00:00+01:00");
    const Json file = stored();
    ASSERT_EQ(file.size(), 2000u);
    EXPECT_EQ(file[0]["title"], "old 1") << "the 2,001st entry drops the oldest";
    EXPECT_EQ(file[1999]["title"], "Newest");
    EXPECT_EQ(file[1999]["duration"], 0);
    EXPECT_EQ(file[1999]["started_at"], "2024-01-01T10:00:00+01:00");
    EXPECT_EQ(file[1999]["url"], "https://example.org");

    for (const char* broken : {"{\"title\": 1}", "not json", "[1,"}) {
        test::write_file(folder.path(HISTORY_FILE), broken);
        history.load();
        EXPECT_THAT(history.entries(), IsEmpty()) << broken;
    }
}

}  // namespace
}  // namespace vopa::sessions
