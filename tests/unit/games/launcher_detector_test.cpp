// Launcher detection over a fake machine: candidate order, the Steam registry entries, missing bases.
#include "hub/games/launcher_detector.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "hub/foundation/paths.h"
#include "hub/games/launcher_names.h"
#include "tests/support/games_fixture.h"

namespace vopa::games {
namespace {

using namespace test;
using platform::RegistryRoot;

// `detect` builds a new detector each time, so changes made to the fake machine between calls take
// effect. It also checks that the detector's stored `launchers` equals the map it returned.
class LauncherDetection : public ::testing::Test {
  protected:
    FakeMachine machine;
    LauncherMap detect() {
        LauncherDetector detector(machine.env, machine.registry);
        LauncherMap map = detector.detect();
        EXPECT_EQ(detector.launchers, map);
        return map;
    }
};

TEST_F(LauncherDetection, NothingInstalledGivesTheEightNamesWithEmptyPaths) {
    EXPECT_EQ(detect(), LauncherMap::all_empty());
}

// Ubisoft exists under both Program Files folders, and the x86 copy is expected, so the x86
// candidate is tried first for Ubisoft.
TEST_F(LauncherDetection, FindsEachLauncherAndPrefersTheFirstCandidate) {
    const fs::path pf = machine / "Program Files";
    const fs::path x86 = machine / "Program Files (x86)";
    make_file(x86 / "Steam" / "steam.exe");
    make_file(pf / "Epic Games" / "Launcher" / "Portal" / "Binaries" / "Win64" / "EpicGamesLauncher.exe");
    make_file(x86 / "Ubisoft" / "Ubisoft Game Launcher" / "upc.exe");
    make_file(pf / "Ubisoft" / "Ubisoft Game Launcher" / "upc.exe");
    make_file(pf / "Electronic Arts" / "EA Desktop" / "EADesktop.exe");
    make_file(x86 / "Rockstar Games" / "Launcher" / "Launcher.exe");
    make_file(pf / "GOG Galaxy" / "GalaxyClient.exe");
    make_file(x86 / "Battle.net" / "Battle.net Launcher.exe");
    make_file(machine / "Local" / "Microsoft" / "WindowsApps" / "XboxPcApp.exe");

    const LauncherMap map = detect();
    // Checks that the map's entries come out in the order of DETECTED_LAUNCHERS.
    std::vector<std::string> names;
    for (const auto& [name, path] : map.entries())
        names.push_back(name);
    EXPECT_EQ(names, std::vector<std::string>(DETECTED_LAUNCHERS.begin(), DETECTED_LAUNCHERS.end()));
    // Expected paths go through the same norm_path and environment as the detector, so the
    // comparison does not depend on path spelling.
    const auto expected = [&](const fs::path& p) { return norm_path(text(p), machine.env); };
    EXPECT_EQ(map.path(STEAM), expected(x86 / "Steam" / "steam.exe"));
    EXPECT_EQ(map.path(EPIC), expected(pf / "Epic Games" / "Launcher" / "Portal" / "Binaries" / "Win64" /
                                       "EpicGamesLauncher.exe"));
    EXPECT_EQ(map.path(UBISOFT), expected(x86 / "Ubisoft" / "Ubisoft Game Launcher" / "upc.exe"));
    EXPECT_EQ(map.path(EA), expected(pf / "Electronic Arts" / "EA Desktop" / "EADesktop.exe"));
    EXPECT_EQ(map.path(ROCKSTAR), expected(x86 / "Rockstar Games" / "Launcher" / "Launcher.exe"));
    EXPECT_EQ(map.path(GOG), expected(pf / "GOG Galaxy" / "GalaxyClient.exe"));
    EXPECT_EQ(map.path(BATTLE_NET), expected(x86 / "Battle.net" / "Battle.net Launcher.exe"));
    EXPECT_EQ(map.path(XBOX), expected(machine / "Local" / "Microsoft" / "WindowsApps" / "XboxPcApp.exe"));
}

// The registry value uses forward slashes and ends in a slash. A Program Files copy also exists,
// and the registry folder must still win.
TEST_F(LauncherDetection, SteamFolderFromTheRegistryWithForwardSlashes) {
    const fs::path steam = machine / "other drive" / "steam";
    make_file(steam / "steam.exe");
    make_file(machine / "Program Files (x86)" / "Steam" / "steam.exe");
    // Builds the slash-only form with a trailing separator, the way the value is stored in this
    // test.
    std::string written = text(steam) + "/";
    std::replace(written.begin(), written.end(), '\\', '/');
    machine.registry.set(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath", written);

    const std::string found = detect().path(STEAM);
    EXPECT_EQ(found, norm_path(text(steam / "steam.exe"), machine.env));
#ifdef _WIN32
    EXPECT_EQ(found.find('/'), std::string::npos);
#endif
}

// An empty SteamPath under CurrentUser counts as unset, so the 32-bit-view InstallPath under
// LocalMachine is used next.
TEST_F(LauncherDetection, SteamFallsBackToTheMachineKeyThenToProgramFiles) {
    const fs::path machine_steam = machine / "machine steam";
    make_file(machine_steam / "steam.exe");
    machine.registry.set(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath", std::string());
    machine.registry.set(RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath",
                         text(machine_steam));
    EXPECT_EQ(detect().path(STEAM), norm_path(text(machine_steam / "steam.exe"), machine.env));

    // A registry folder without steam.exe: the Program Files candidate, and with none of it "".
    fs::remove(machine_steam / "steam.exe");
    EXPECT_EQ(detect().path(STEAM), "");
    make_file(machine / "Program Files (x86)" / "Steam" / "steam.exe");
    EXPECT_EQ(detect().path(STEAM),
              norm_path(text(machine / "Program Files (x86)" / "Steam" / "steam.exe"), machine.env));
}

// SteamPath holds a number instead of a string, so only the Program Files candidate is left.
TEST_F(LauncherDetection, RegistryValueOfTheWrongTypeIsIgnored) {
    machine.registry.set(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath", std::uint64_t{1});
    make_file(machine / "Program Files (x86)" / "Steam" / "steam.exe");
    EXPECT_EQ(detect().path(STEAM),
              norm_path(text(machine / "Program Files (x86)" / "Steam" / "steam.exe"), machine.env));
}

// With LOCALAPPDATA unset, the relative Microsoft/WindowsApps path must not be found through the
// working folder. The working folder belongs to the whole process, so it is restored before the
// check.
TEST_F(LauncherDetection, UnsetLocalAppDataIsNotTheWorkingFolder) {
    machine.env.unset("LOCALAPPDATA");
    const fs::path cwd = fs::current_path();
    fs::current_path(machine.root.path());
    make_file(machine / "Microsoft" / "WindowsApps" / "XboxPcApp.exe");
    const std::string xbox = detect().path(XBOX);
    fs::current_path(cwd);
    EXPECT_EQ(xbox, "");
}

}  // namespace
}  // namespace vopa::games
