// `vopa-hub --scan` over a Linux user's home: Steam (native and Flatpak), Heroic and Lutris, and
// nothing of the machine the test runs on.
#include <gtest/gtest.h>

#include "common/json.h"
#include "tests/support/child_process.h"
#include "tests/support/linux_games_fixture.h"
#include "tests/support/test_paths.h"

namespace vopa::games {
namespace {

using namespace test;
using vopa::test::ChildProcess;

// The scan runs as its own process and sees only the variables set below, so every launcher path
// and game it reports must come from the LinuxGamesHome tree.
TEST(LinuxScanProcess, PrintsTheLaunchersAndGamesOfTheHome) {
    LinuxGamesHome home;
    // Every variable the scan reads points into the temporary tree, so the machine's own launchers stay out.
    const std::map<std::string, std::string> env = {{"APPDATA", text(home / "appdata")},
                                                    {"HOME", text(home.home)},
                                                    {"XDG_DATA_HOME", text(home.home / ".local/share")},
                                                    {"XDG_CONFIG_HOME", text(home.home / ".config")},
                                                    {"XDG_DATA_DIRS", text(home / "share")},
                                                    {"PATH", text(home.bin)}};
    ChildProcess hub = ChildProcess::start((vopa::test::bin_dir() / "vopa-hub").string(), {"--scan"}, env);
    ASSERT_GT(hub.pid, 0);
    std::string output;
    // The scan must exit with 0; on failure its whole output is printed to show what went wrong.
    ASSERT_EQ(hub.finish(&output), 0) << output;

    // The parse is asked not to throw, so output that is not JSON fails the object check below and
    // is printed, instead of ending the test with an exception.
    const Json result = Json::parse(output, nullptr, false);
    ASSERT_TRUE(result.is_object()) << output;
    EXPECT_EQ(result["launchers"]["Steam"], text(home.steam / "steam.sh"));
    EXPECT_EQ(result["launchers"]["Heroic"], text(home.bin / "heroic"));
    EXPECT_EQ(result["launchers"]["Lutris"], text(home.bin / "lutris"));

    std::vector<std::pair<std::string, std::string>> found;
    for (const Json& game : result["games"])
        found.emplace_back(game["title"], game["launcher"]);
    // Games from all three launchers come back in one list ordered by title, not grouped by
    // launcher.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"Cave Story", "Lutris"},
                                                                       {"Hades", "Steam"},
                                                                       {"Kinglet Odyssey", "Heroic"},
                                                                       {"Lantern Keep", "Heroic"},
                                                                       {"Portal 2", "Steam"},
                                                                       {"Stardew Valley", "Steam"}}));
    // Records keep the stored key order.
    std::vector<std::string> keys;
    // The first record is the Lutris game Cave Story, so the key order and the launch target below
    // are checked on a Lutris record.
    for (const auto& [key, value] : result["games"][0].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "launcher", "install_dir", "exe_path", "app_id",
                                              "launch_target", "update_target", "source", "size_bytes"}));
    EXPECT_EQ(result["games"][0]["launch_target"], "lutris:rungameid/3");
}

}  // namespace
}  // namespace vopa::games
