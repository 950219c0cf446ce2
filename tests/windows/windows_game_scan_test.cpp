// The game scanner on the real Windows registry and file system: entries written with `wine reg add`
// (registry_fixtures.sh) as the launchers and installers leave them.
#include <algorithm>

#include <gtest/gtest.h>

#include "hub/games/game_scanner.h"
#include "hub/games/launcher_detector.h"
#include "hub/games/launcher_names.h"
#include "hub/platform/windows/windows_environment.h"
#include "hub/platform/windows/windows_registry.h"

namespace vopa::games {
namespace {

class WindowsGameScanTest : public ::testing::Test {
  protected:
    const Game* find(const std::string& title) const {
        auto it = std::find_if(games_.begin(), games_.end(), [&](const Game& g) { return g.title == title; });
        return it == games_.end() ? nullptr : &*it;
    }
    static std::string lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    platform::WindowsEnvironment env_;
    platform::WindowsRegistry registry_;
    LauncherMap launchers_ = LauncherDetector(env_, registry_).detect();
    std::vector<Game> games_ =
        GameScanner(Json{{"manual_folders", Json::array()}}, launchers_, env_, registry_).scan_all();
};

TEST_F(WindowsGameScanTest, SteamIsFoundThroughThePathInTheUsersKey) {
    EXPECT_EQ(lower(launchers_.path(STEAM)), "c:\\program files (x86)\\steam\\steam.exe");
    const Game* portal = find("Portal 2");
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->launcher, STEAM);
    EXPECT_EQ(portal->app_id, "620");
    EXPECT_EQ(portal->launch_target, "steam://rungameid/620");
    EXPECT_EQ(lower(portal->exe_path),
              "c:\\program files (x86)\\steam\\steamapps\\common\\portal 2\\portal2.exe");
}

TEST_F(WindowsGameScanTest, UbisoftInstallsOfBothRegistryHalvesAppearOnce) {
    const Game* far_cry = find("Far Cry 6");  // listed in the 32-bit and the 64-bit half
    ASSERT_NE(far_cry, nullptr);
    EXPECT_EQ(far_cry->launcher, UBISOFT);
    EXPECT_EQ(far_cry->install_dir, "C:\\Games\\Far Cry 6");
    EXPECT_EQ(far_cry->launch_target, "uplay://launch/5266/0");
    EXPECT_EQ(far_cry->exe_path, "C:\\Games\\Far Cry 6\\bin\\FarCry6.exe");
    const Game* anno = find("Anno 1800");  // only in the 64-bit half
    ASSERT_NE(anno, nullptr);
    EXPECT_EQ(anno->app_id, "4553");
    EXPECT_EQ(std::count_if(games_.begin(), games_.end(), [](const Game& g) { return g.app_id == "5266"; }),
              1);
    EXPECT_EQ(find("Uninstalled Game"), nullptr);  // its folder is gone
}

TEST_F(WindowsGameScanTest, UninstallRecordsOfLauncherPublishersBecomeGames) {
    const Game* gta = find("Grand Theft Auto V");
    ASSERT_NE(gta, nullptr);
    EXPECT_EQ(gta->launcher, ROCKSTAR);
    EXPECT_EQ(gta->install_dir, "C:\\Games\\GTAV");
    EXPECT_EQ(gta->exe_path, "C:\\Games\\GTAV\\GTA5.exe");   // from DisplayIcon, index and quotes dropped
    const Game* witcher = find("The Witcher 3: Wild Hunt");  // the user's own key, no InstallLocation
    ASSERT_NE(witcher, nullptr);
    EXPECT_EQ(witcher->launcher, GOG);
    EXPECT_EQ(witcher->exe_path, "C:\\Games\\Witcher 3\\bin\\x64\\witcher3.exe");
    EXPECT_EQ(find("Notepad++"), nullptr);  // not a game launcher's publisher
}

}  // namespace
}  // namespace vopa::games
