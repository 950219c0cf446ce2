// The running hub tracks a stored game's process and writes its play session when it is terminated.
#include <chrono>
#include <thread>

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "tests/support/child_process.h"
#include "tests/support/stored_games.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"

namespace vopa {
namespace {

using test::ChildProcess;
using test::TempDir;

const std::string BIN_DIR = vopa::test::bin_dir().string();

TEST(GamesProcess, RunningStoredGameBecomesOneHistoryEntryWhenTheHubIsTerminated) {
    TempDir dir;
    // The "game": a renamed copy of sleep, in its own install folder.
    const auto install = dir / "Games" / "Helper Game";
    std::filesystem::create_directories(install);
    const auto exe = install / "HelperGame-Win64.exe";
    std::filesystem::copy_file("/bin/sleep", exe);
    // The game starts before the hub, so the hub's first snapshot can already find it running.
    ChildProcess game = ChildProcess::start(exe.string(), {"60"}, {});
    ASSERT_GT(game.pid, 0);

    write_store(dir / "VopaGameHub/settings.json",
                Json{{"setup_complete", true}, {"scan_permission", false}});
    Json stored = Json::array();
    stored.push_back(test::stored_game("Helper Game", install.string(), exe.string(), exe.string()));
    // A stored game whose folder was deleted is dropped, not tracked.
    stored.push_back(test::stored_game("Gone", (dir / "deleted").string(), exe.string(), ""));
    write_store(dir / "VopaGameHub/games_cache.json", stored);

    const std::map<std::string, std::string> env = {{"APPDATA", dir.path().string()},
                                                    {"HOME", dir.path().string()},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"}};
    // Taken before the hub starts, so the elapsed time bounds the recorded duration from above.
    const auto started = std::chrono::steady_clock::now();
    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    ASSERT_GT(hub.pid, 0);
    // The hub's log says when a snapshot first saw the game; the session then lasts at least the span
    // this test lets pass before ending the hub.
    const auto log = dir / "VopaGameHub/hub.log";
    ASSERT_TRUE(test::wait_until(
        [&] { return test::read_file(log).find("seen running: Helper Game") != std::string::npos; },
        std::chrono::seconds(60)))
        << test::read_file(log);
    // Two more seconds of running give the session a duration of at least 2 s.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);
    const auto lived =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);

    // Signal 0 only checks that the process still exists; the game is then killed by the test
    // itself.
    EXPECT_EQ(kill(game.pid, 0), 0) << "closing the hub leaves the game running";
    kill(game.pid, SIGKILL);
    game.finish();

    const Json history = load_json(dir / "VopaGameHub/history.json", nullptr);
    ASSERT_TRUE(history.is_array()) << history.dump();
    ASSERT_EQ(history.size(), 1u) << history.dump();
    const Json& entry = history[0];
    EXPECT_EQ(entry["title"], "Helper Game");
    EXPECT_EQ(entry["launcher"], "Manuell");
    EXPECT_EQ(entry["kind"], "game");
    EXPECT_EQ(entry["url"], "");
    ASSERT_TRUE(entry["duration"].is_number_integer());
    // The duration spans at least the 2 s wait and never more than the whole time the hub lived.
    EXPECT_GE(entry["duration"].get<int>(), 2) << "from the first snapshot to the close";
    EXPECT_LE(entry["duration"].get<long>(), lived.count());
    // The start time has seconds precision and a signed hours:minutes offset from UTC.
    EXPECT_THAT(entry["started_at"].get<std::string>(),
                ::testing::MatchesRegex(
                    R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2})"));
}

// Places the install folder at the executable's folder and passes the executable for both
// remaining fields.
Json stored_game(const std::string& title, const std::filesystem::path& exe) {
    return test::stored_game(title, exe.parent_path().string(), exe.string(), exe.string());
}

// Three installs of one engine ("Ancient.exe" in three folders), one of them running; the hub is
// killed outright and started again; its settings file carries a stray comma.
TEST(GamesProcess, SharedExecutableNamesAKilledHubAndABrokenSettingsFileLoseNothing) {
    TempDir dir;
    Json stored = Json::array();
    std::vector<std::filesystem::path> exes;
    // Three installs share the executable name Ancient.exe, each in its own folder.
    for (const char* name : {"Game One", "Game Two", "Game Three"}) {
        const auto exe = dir / "Games" / name / "Ancient.exe";
        std::filesystem::create_directories(exe.parent_path());
        std::filesystem::copy_file("/bin/sleep", exe);
        stored.push_back(stored_game(name, exe));
        exes.push_back(exe);
    }
    // Only the second install runs, so the hub must tell the games apart by more than the
    // executable name.
    ChildProcess game = ChildProcess::start(exes[1].string(), {"60"}, {});
    ASSERT_GT(game.pid, 0);
    const auto data = dir / "VopaGameHub";
    write_store(data / "games_cache.json", stored);
    const std::string client_id = "5f0c1a4e-7d2b-4c3e-9a61-2b8d4e6f1a07";
    // The doubled comma makes the file invalid JSON; the client id and display name in it are
    // still expected to survive the repair.
    test::write_file(data / "settings.json",
                     R"({"setup_complete": true,, "display_name": "Mia", "client_id": ")" + client_id +
                         R"(", "scan_permission": false})");

    const std::map<std::string, std::string> env = {{"APPDATA", dir.path().string()},
                                                    {"HOME", dir.path().string()},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"}};
    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    ASSERT_GT(hub.pid, 0);
    const auto log = data / "hub.log";
    ASSERT_TRUE(test::wait_until(
        [&] { return test::read_file(log).find("seen running: Game Two") != std::string::npos; },
        std::chrono::seconds(60)))
        << test::read_file(log);
    // The journal holds the running session once a snapshot has confirmed it.
    ASSERT_TRUE(test::wait_until(
        [&] {
            const Json journal = load_json(data / "open_sessions.json", nullptr);
            // A numeric last_seen marks the session as confirmed by a snapshot, not only planned.
            return journal.is_array() && journal.size() == 1 && journal[0]["last_seen"].is_number();
        },
        std::chrono::seconds(30)));
    const std::string first_log = test::read_file(log);
    // The other two installs with the same executable name are never reported as running.
    EXPECT_EQ(first_log.find("seen running: Game One"), std::string::npos) << first_log;
    EXPECT_EQ(first_log.find("seen running: Game Three"), std::string::npos) << first_log;

    const Json settings = load_json(data / "settings.json", nullptr);
    // Values from the broken file are carried into the rewritten settings.
    EXPECT_EQ(settings["client_id"], client_id) << settings.dump();
    EXPECT_EQ(settings["display_name"], "Mia");
    bool set_aside = false;
    // The broken file is set aside under a name beginning with settings.json.broken-, followed by
    // a suffix not checked here.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        set_aside |= entry.path().filename().string().starts_with("settings.json.broken-");
    EXPECT_TRUE(set_aside) << "the broken file is kept beside the new one";

    // SIGKILL allows no shutdown work, and finish reports the signal as a negative exit code.
    kill(hub.pid, SIGKILL);
    EXPECT_EQ(hub.finish(), -SIGKILL);
    kill(game.pid, SIGKILL);
    game.finish();
    // A killed hub wrote no history; the session survives only in the journal.
    EXPECT_FALSE(std::filesystem::exists(data / "history.json")) << "nothing was written before the kill";

    // The next start writes the session the kill left open.
    ChildProcess again = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    ASSERT_GT(again.pid, 0);
    // The second hub reads the journal, finds the game gone and writes the session.
    ASSERT_TRUE(test::wait_until([&] { return load_json(data / "history.json", nullptr).is_array(); },
                                 std::chrono::seconds(60)));
    kill(again.pid, SIGTERM);
    EXPECT_EQ(again.finish(), 0);
    const Json history = load_json(data / "history.json", nullptr);
    ASSERT_EQ(history.size(), 1u) << history.dump();
    EXPECT_EQ(history[0]["title"], "Game Two");
    EXPECT_EQ(history[0]["kind"], "game");
    // Once written, the session leaves the journal, which is now an empty list.
    EXPECT_EQ(load_json(data / "open_sessions.json", nullptr), Json::array());
}

// The hub is killed outright while a game runs and started again while it still runs: the game's
// run is one session, from the first sighting to its end, not two pieces with the gap lost.
TEST(GamesProcess, AHubKilledAndRestartedWhileTheGameRunsRecordsOneSessionForTheWholeRun) {
    TempDir dir;
    const auto exe = dir / "Games" / "Long Game" / "LongGame.exe";
    std::filesystem::create_directories(exe.parent_path());
    std::filesystem::copy_file("/bin/sleep", exe);
    const auto data = dir / "VopaGameHub";
    write_store(data / "games_cache.json", Json::array({stored_game("Long Game", exe)}));
    write_store(data / "settings.json", Json{{"setup_complete", true}, {"scan_permission", false}});
    // 120 s lets the game outlive both hubs until the test kills it.
    ChildProcess game = ChildProcess::start(exe.string(), {"120"}, {});
    ASSERT_GT(game.pid, 0);
    const std::map<std::string, std::string> env = {{"APPDATA", dir.path().string()},
                                                    {"HOME", dir.path().string()},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"}};
    const auto log = data / "hub.log";
    // Waits up to 60 s for the given text to appear anywhere in the log.
    auto log_says = [&](const std::string& text) {
        return test::wait_until([&] { return test::read_file(log).find(text) != std::string::npos; },
                                std::chrono::seconds(60));
    };

    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    ASSERT_TRUE(log_says("seen running: Long Game")) << test::read_file(log);
    // The first sighting as this test sees it; the recorded session must reach back at least this
    // far.
    const auto seen = std::chrono::steady_clock::now();
    // Killed once the journal names the game's process.
    ASSERT_TRUE(test::wait_until(
        [&] {
            const Json journal = load_json(data / "open_sessions.json", nullptr);
            // The kill waits until the journal names the game's pid, so the restarted hub can
            // recognise the same process.
            return journal.is_array() && journal.size() == 1 && journal[0]["pid"] == game.pid;
        },
        std::chrono::seconds(30)));
    kill(hub.pid, SIGKILL);
    EXPECT_EQ(hub.finish(), -SIGKILL);

    ChildProcess again = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    // The restarted hub finds the journaled process still alive and continues its session instead
    // of starting a new one.
    ASSERT_TRUE(log_says("still running after a restart of the hub: Long Game")) << test::read_file(log);
    // A missing file reads as an empty list here; nothing is written while the game still runs.
    EXPECT_EQ(load_json(data / "history.json", Json::array()), Json::array()) << "nothing written yet";
    kill(game.pid, SIGKILL);
    game.finish();
    const auto ended = std::chrono::steady_clock::now();
    ASSERT_TRUE(test::wait_until([&] { return load_json(data / "history.json", nullptr).is_array(); },
                                 std::chrono::seconds(30)));
    kill(again.pid, SIGTERM);
    EXPECT_EQ(again.finish(), 0);

    const Json history = load_json(data / "history.json", nullptr);
    ASSERT_EQ(history.size(), 1u) << history.dump();
    EXPECT_EQ(history[0]["title"], "Long Game");
    // Both times are truncated to whole seconds, so one second of slack is allowed: a real 5.8 s
    // span counts as 5 and the duration must be at least 4.
    const auto span = std::chrono::duration_cast<std::chrono::seconds>(ended - seen).count();
    EXPECT_GE(history[0]["duration"].get<long>(), span - 1)
        << "from the first sighting past the restart to the end";
    // After writing the one session the journal is empty again.
    EXPECT_EQ(load_json(data / "open_sessions.json", nullptr), Json::array());
}

TEST(GamesProcess, DataFolderThatCannotBeWrittenIsNamedOnExit) {
    TempDir dir;
    // The data folder would have to be created below a regular file, which cannot succeed.
    test::write_file(dir / "not-a-folder", "x");  // the data folder would have to live below a file
    const std::string hub = BIN_DIR + "/vopa-hub";
    // The shell runs the hub as $0 with stderr merged into the captured stdout; exec replaces the
    // shell, so the exit code is the hub's own.
    ChildProcess child = ChildProcess::start("/bin/sh", {"-c", "exec \"$0\" 2>&1", hub},
                                             {{"APPDATA", (dir / "not-a-folder").string()},
                                              {"HOME", dir.path().string()},
                                              {"QT_QPA_PLATFORM", "offscreen"}});
    std::string output;
    // The hub exits with code 1 instead of starting.
    EXPECT_EQ(child.finish(&output), 1);
    EXPECT_THAT(output, ::testing::HasSubstr("Der Datenordner kann nicht beschrieben werden"));
    // The message names the full data folder path it tried to use.
    EXPECT_THAT(output, ::testing::HasSubstr((dir / "not-a-folder" / "VopaGameHub").string()));
}

}  // namespace
}  // namespace vopa
