// The running hub tracks a stored game's process and writes its play session when it is terminated.
#include <chrono>
#include <thread>

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa {
namespace {

using test::ChildProcess;
using test::TempDir;

const std::string BIN_DIR = VOPA_BIN_DIR;

TEST(GamesProcess, RunningStoredGameBecomesOneHistoryEntryWhenTheHubIsTerminated) {
    TempDir dir;
    // The "game": a renamed copy of sleep, in its own install folder.
    const auto install = dir / "Games" / "Helper Game";
    std::filesystem::create_directories(install);
    const auto exe = install / "HelperGame-Win64.exe";
    std::filesystem::copy_file("/bin/sleep", exe);
    ChildProcess game = ChildProcess::start(exe.string(), {"60"}, {});
    ASSERT_GT(game.pid, 0);

    write_store(dir / "VopaGameHub/settings.json",
                Json{{"setup_complete", true}, {"scan_permission", false}});
    Json stored = Json::array();
    stored.push_back(Json{{"title", "Helper Game"},
                          {"launcher", "Manuell"},
                          {"install_dir", install.string()},
                          {"exe_path", exe.string()},
                          {"app_id", ""},
                          {"launch_target", exe.string()},
                          {"update_target", ""},
                          {"source", "Manueller Ordner"},
                          {"size_bytes", 0}});
    // A stored game whose folder was deleted is dropped, not tracked.
    stored.push_back(Json{{"title", "Gone"},
                          {"launcher", "Manuell"},
                          {"install_dir", (dir / "deleted").string()},
                          {"exe_path", exe.string()},
                          {"app_id", ""},
                          {"launch_target", ""},
                          {"update_target", ""},
                          {"source", "Manueller Ordner"},
                          {"size_bytes", 0}});
    write_store(dir / "VopaGameHub/games_cache.json", stored);

    const std::map<std::string, std::string> env = {{"APPDATA", dir.path().string()},
                                                    {"HOME", dir.path().string()},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"}};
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
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);
    const auto lived =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);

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
    EXPECT_GE(entry["duration"].get<int>(), 2) << "from the first snapshot to the close";
    EXPECT_LE(entry["duration"].get<long>(), lived.count());
    EXPECT_THAT(entry["started_at"].get<std::string>(),
                ::testing::MatchesRegex(
                    R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2})"));
}

}  // namespace
}  // namespace vopa
