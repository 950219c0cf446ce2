// The apps library in the running vopa-hub program, over a home folder with desktop entries: the
// command-line detection, the silent scan of the first start, the running app seen by the process
// watch and its session in the history.
#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"

namespace vopa {
namespace {

using test::ChildProcess;
using test::TempDir;

const std::string BIN_DIR = vopa::test::bin_dir().string();

struct AppsProcess : ::testing::Test {
    TempDir dir;
    std::filesystem::path helper;
    std::map<std::string, std::string> env;

    AppsProcess() {
        // The helper app: a renamed copy of sleep, started through its desktop entry's command.
        helper = dir / "bin" / "vopa-helper-app";
        std::filesystem::create_directories(helper.parent_path());
        std::filesystem::copy_file("/bin/sleep", helper);
        test::write_file(dir / "share" / "applications" / "helper.desktop",
                         "[Desktop Entry]\nType=Application\nName=Helper App\nExec=vopa-helper-app 60 %U\n"
                         "Categories=Network;Chat;\n");
        test::write_file(dir / "share" / "applications" / "hidden.desktop",
                         "[Desktop Entry]\nType=Application\nName=Hidden App\nExec=vopa-helper-app\nNoDisplay=true\n");
        test::write_file(dir / "share" / "applications" / "junk.desktop", std::string("\0\1junk", 6));
        env = {{"APPDATA", dir.path().string()},
               {"HOME", dir.path().string()},
               {"XDG_DATA_HOME", (dir / "share").string()},
               {"XDG_DATA_DIRS", (dir / "system").string()},
               {"XDG_CONFIG_HOME", (dir / "config").string()},
               {"PATH", (dir / "bin").string() + ":/usr/bin:/bin"},
               {"QT_QPA_PLATFORM", "offscreen"}};
    }
};

TEST_F(AppsProcess, ScanAppsCommandPrintsTheDetectedApps) {
    ChildProcess command = ChildProcess::start(BIN_DIR + "/vopa-hub", {"--scan-apps"}, env);
    std::string output;
    ASSERT_EQ(command.finish(&output), 0) << output;
    const Json result = Json::parse(output);
    ASSERT_TRUE(result["apps"].is_array()) << output;
    const Json* found = nullptr;
    for (const Json& app : result["apps"]) {
        EXPECT_NE(app["name"], "Hidden App");
        if (app["name"] == "Helper App") found = &app;
    }
    ASSERT_NE(found, nullptr) << output;
    EXPECT_EQ((*found)["exe_path"], helper.string());
    EXPECT_EQ((*found)["args"], Json::array({"60"}));
    EXPECT_EQ((*found)["source"], "Startmenü");
    EXPECT_EQ((*found)["category"], "Kommunikation & Social");
}

TEST_F(AppsProcess, FirstStartScanFindsTheAppAndItsRunIsWrittenToTheHistory) {
    write_store(dir / "VopaGameHub/settings.json", Json{{"setup_complete", true}, {"scan_permission", true}});
    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env);
    ASSERT_GT(hub.pid, 0);
    const auto data = dir / "VopaGameHub";
    // The silent scan of the first start stores the app and marks the scan as done.
    ASSERT_TRUE(test::wait_until(
        [&] { return test::read_file(data / "apps_library.json").find("Helper App") != std::string::npos; },
        std::chrono::seconds(60)));
    ASSERT_TRUE(test::wait_until(
        [&] { return load_json(data / "settings.json", nullptr).value("app_scan_level", 0) == 361; },
        std::chrono::seconds(30)));
    ChildProcess app = ChildProcess::start(helper.string(), {"60"}, {});
    ASSERT_GT(app.pid, 0);
    const auto log = data / "hub.log";
    ASSERT_TRUE(test::wait_until(
        [&] { return test::read_file(log).find("seen running: Helper App") != std::string::npos; },
        std::chrono::seconds(60)))
        << test::read_file(log);
    kill(app.pid, SIGKILL);
    app.finish();
    // The next snapshot sees it gone and writes the app session.
    ASSERT_TRUE(test::wait_until([&] { return load_json(data / "history.json", nullptr).is_array(); },
                                 std::chrono::seconds(30)));
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);
    const Json history = load_json(data / "history.json", nullptr);
    ASSERT_EQ(history.size(), 1u) << history.dump();
    EXPECT_EQ(history[0]["title"], "Helper App");
    EXPECT_EQ(history[0]["kind"], "app");
    EXPECT_EQ(history[0]["launcher"], "App");
}

}  // namespace
}  // namespace vopa
