// The Linux launchers over a temporary home: native and Flatpak Steam without their tools, Heroic,
// Lutris, detection, merging with the other sources, and broken input.
#include <gtest/gtest.h>

#include "hub/games/game_actions.h"
#include "hub/games/game_paths.h"
#include "hub/games/game_scanner.h"
#include "hub/games/launcher_detector.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/linux/heroic_library.h"
#include "hub/games/sources/linux/linux_steam.h"
#include "hub/games/sources/linux/lutris_library.h"
#include "hub/platform/fake/fake_shell.h"
#include "tests/support/linux_games_fixture.h"

namespace vopa::games {
namespace {

using namespace test;

// Returns the first game with that title. A missing title throws, so the test fails with a message
// instead of reading a bad reference.
const Game& by_title(const std::vector<Game>& games, std::string_view title) {
    for (const Game& game : games) {
        if (game.title == title) return game;
    }
    throw std::runtime_error("no game titled " + std::string(title));
}

// HOME points into the temporary home. PATH lists a relative entry before home.bin, and the tools
// must still be found in home.bin. The registry is empty.
class LinuxSources : public ::testing::Test {
  protected:
    LinuxGamesHome home;
    platform::FakeEnvironment env{{"HOME", text(home.home)}, {"PATH", "relative:" + text(home.bin)}};
    platform::FakeRegistry registry;

    // Each call detects again, so edits to env made in a test are seen.
    LauncherMap detect() { return LauncherDetector(env, registry).detect(); }
    GameScanner scanner(Json settings = Json::object()) {
        return GameScanner(settings, detect(), env, registry);
    }
};

// Heroic and Lutris are appended after the shared DETECTED_LAUNCHERS names. Steam is named by its
// steam.sh, and the other two by their PATH entries.
TEST_F(LinuxSources, DetectsSteamHeroicAndLutris) {
    const LauncherMap map = detect();
    std::vector<std::string> names;
    for (const auto& [name, path] : map.entries())
        names.push_back(name);
    std::vector<std::string> expected(DETECTED_LAUNCHERS.begin(), DETECTED_LAUNCHERS.end());
    expected.insert(expected.end(), {"Heroic", "Lutris"});
    EXPECT_EQ(names, expected);
    EXPECT_EQ(map.path(STEAM), text(home.steam / "steam.sh"));
    EXPECT_EQ(map.path(HEROIC), text(home.bin / "heroic"));
    EXPECT_EQ(map.path(LUTRIS), text(home.bin / "lutris"));
    EXPECT_EQ(map.path(EPIC), "");

    // Without the native install the Flatpak's Steam is the one named; without PATH entries, no launcher.
    fs::remove_all(home.steam);
    env.unset("PATH");
    const LauncherMap flatpak_only = detect();
    EXPECT_EQ(flatpak_only.path(STEAM), text(home.flatpak_steam / "steam.sh"));
    EXPECT_EQ(flatpak_only.entries().size(), DETECTED_LAUNCHERS.size());
}

// PATH is gone, so only the Flatpak exports remain. Lutris comes from the second XDG_DATA_DIRS
// entry, whose exports/share has an exports/bin beside it. Heroic comes from the user's own
// Flatpak folder under HOME.
TEST_F(LinuxSources, HeroicAndLutrisFromTheirFlatpakExports) {
    env.unset("PATH");
    const fs::path system_exports = home / "flatpak";
    make_script(system_exports / "exports/bin/net.lutris.Lutris");
    make_script(home.home / ".local/share/flatpak/exports/bin/com.heroicgameslauncher.hgl");
    env.set("XDG_DATA_DIRS", "/nowhere/share:" + text(system_exports / "exports/share"));
    const LauncherMap map = detect();
    EXPECT_EQ(map.path(HEROIC),
              text(home.home / ".local/share/flatpak/exports/bin/com.heroicgameslauncher.hgl"));
    EXPECT_EQ(map.path(LUTRIS), text(system_exports / "exports/bin/net.lutris.Lutris"));
}

TEST_F(LinuxSources, SteamGamesOfEveryInstallWithoutTools) {
    const auto games = scanner().scan_steam();
    // The root once although ~/.steam/steam leads to it too; its list file's second library; the Flatpak.
    EXPECT_EQ(titles(games), (std::vector<std::string>{"Portal 2", "Hades", "Stardew Valley"}));

    const std::string folder = text(home.steam / "steamapps/common/Portal 2");
    EXPECT_EQ(
        by_title(games, "Portal 2"),
        (Game{"Portal 2", "Steam", folder, join_path(folder, "portal2_linux"), "620", "steam://rungameid/620",
              "steam://open/downloads", text(home.steam / "steamapps/appmanifest_620.acf"), 12884901888}));
    // A Windows game run by Proton is tracked by its .exe.
    EXPECT_EQ(by_title(games, "Hades").exe_path, text(home.library / "steamapps/common/Hades/x64/Hades.exe"));
    EXPECT_EQ(by_title(games, "Stardew Valley").install_dir,
              text(home.flatpak_steam / "steamapps/common/Stardew Valley"));
}

// A case counts as a tool through a known app id (even when the title was renamed), a title such
// as "Proton 11.0" or "Steam Linux Runtime 4.0", or a toolmanifest.vdf in the folder. "Protonic
// Shooter" shows that a title merely starting with those letters is not enough.
TEST_F(LinuxSources, ToolsAreKnownByIdTitleOrToolManifest) {
    struct Case {
        std::string app_id;
        std::string title;
        bool tool_manifest;
        bool tool;
    };
    const Case cases[] = {
        {"1493710", "Proton Experimental", false, true},
        {"2805730", "Renamed by the user", false, true},
        {"999999", "Proton 11.0", false, true},
        {"999998", "Steam Linux Runtime 4.0", false, true},
        {"3490001", "Compatibility Layer Next", true, true},
        {"620", "Portal 2", false, false},
        {"400", "Protonic Shooter", false, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so one case's toolmanifest.vdf does not reach another.
        const fs::path folder = home / ("tool_" + c.app_id);
        fs::create_directories(folder);
        if (c.tool_manifest) copy_fixture("linux/steam/toolmanifest.vdf", folder / "toolmanifest.vdf");
        // Only title, launcher, folder, an empty exe path and app id are given; the remaining
        // fields keep their defaults.
        Game game{c.title, "Steam", text(folder), "", c.app_id};
        EXPECT_EQ(linux_host::is_steam_tool(game), c.tool) << c.title;
    }
}

// ASSERT stops the test before games[0] and games[1] are read if the list is wrong.
TEST_F(LinuxSources, HeroicEpicAndGogGames) {
    const auto games = linux_host::scan_heroic(env);
    ASSERT_EQ(titles(games), (std::vector<std::string>{"Kinglet Odyssey", "Lantern Keep"}));

    const std::string kinglet = text(home.games / "Kinglet");
    // For a legendary (Epic) game, the launch and update targets are the same heroic URI, and the
    // size is 0.
    EXPECT_EQ(games[0], (Game{"Kinglet Odyssey", "Heroic", kinglet,
                              join_path(kinglet, "Binaries/Win64/Kinglet-Win64-Shipping.exe"), "Kinglet",
                              "heroic://launch/legendary/Kinglet", "heroic://launch/legendary/Kinglet",
                              text(home.heroic / "legendaryConfig/legendary/installed.json"), 0}));
    // GOG's title comes from the library cache; the native program, not its start script.
    EXPECT_EQ(games[1].app_id, "1207664643");
    EXPECT_EQ(games[1].launch_target, "heroic://launch/gog/1207664643");
    EXPECT_EQ(games[1].exe_path, text(home.games / "Lantern Keep/game/LanternKeep.x86_64"));
}

// The broken Flatpak Epic list does not remove the native Kinglet Odyssey. The bare 7 in the
// Amazon list adds no game. Lantern Keep is still listed with the native GOG cache removed and
// gog_store holding an empty array.
TEST_F(LinuxSources, HeroicFlatpakAndBrokenLists) {
    // The Flatpak's Amazon list names a game; its Epic list is broken; the native GOG cache is gone.
    const fs::path flatpak = home.home / ".var/app/com.heroicgameslauncher.hgl/config/heroic";
    write_file(flatpak / "legendaryConfig/legendary/installed.json", "{\"Kinglet\": {");
    write_file(flatpak / "nile_config/nile/installed.json",
               R"([{"id": "amzn1.adg.product.1", "path": ")" + text(home.games / "Tidewater") + R"("}, 7])");
    // Tidewater gets a native executable in its folder.
    make_elf(home.games / "Tidewater/Tidewater");
    fs::remove(home.heroic / "store_cache/gog_library.json");
    write_file(home.heroic / "gog_store/library.json", "[]");

    const auto games = linux_host::scan_heroic(env);
    EXPECT_EQ(titles(games), (std::vector<std::string>{"Kinglet Odyssey", "Lantern Keep", "Tidewater"}));
    // An Amazon game launches through the nile path of the heroic URI.
    EXPECT_EQ(games[2].launch_target, "heroic://launch/nile/amzn1.adg.product.1");
}

// The Lutris record uses the database file as its manifest, app id 3 as its id, and
// lutris:rungameid/3 for both targets.
TEST_F(LinuxSources, LutrisInstalledGamesWithTheirFolders) {
    const auto games = linux_host::scan_lutris(env);
    ASSERT_EQ(titles(games), (std::vector<std::string>{"Cave Story", "Portal 2 (Lutris)"}));
    const std::string folder = text(home.games / "cave-story");
    EXPECT_EQ(games[0], (Game{"Cave Story", "Lutris", folder, join_path(folder, "CaveStory"), "3",
                              "lutris:rungameid/3", "lutris:rungameid/3", text(home.lutris_db), 0}));
}

TEST_F(LinuxSources, BrokenLutrisDatabasesAddNothing) {
    // Text that is not SQLite, and an empty file, must both yield no games.
    const std::string cases[] = {"not a database at all", ""};
    for (const std::string& content : cases) {
        write_file(home.lutris_db, content);
        EXPECT_TRUE(linux_host::scan_lutris(env).empty()) << content;
    }
    // A database of another shape.
    fs::remove(home.lutris_db);
    // Builds a real SQLite file that has only an unrelated table; the return codes are not checked
    // here.
    sqlite3* db = nullptr;
    sqlite3_open(home.lutris_db.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE other (id INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_TRUE(linux_host::scan_lutris(env).empty());
    // 5 is Steam's three games plus Heroic's two, so a failing Lutris source leaves the other
    // sources' games intact.
    EXPECT_EQ(scanner().scan_all().size(), 5u) << "the other sources still count";
}

// home.games holds the Heroic and Lutris game folders; Tidewater.exe gives the manual scan one
// folder that no launcher lists. Lutris's "Portal 2 (Lutris)" is not in the merged list.
TEST_F(LinuxSources, FullScanMergesTheLaunchers) {
    // A manual folder holding Heroic's and Lutris's games: the launchers keep them.
    make_file(home.games / "Tidewater/Tidewater.exe");
    Json settings{{"manual_folders", Json::array({text(home.games)})}};
    const auto games = scanner(settings).scan_all();
    EXPECT_EQ(titles(games),
              (std::vector<std::string>{"Cave Story", "Hades", "Kinglet Odyssey", "Lantern Keep", "Portal 2",
                                        "Stardew Valley", "Tidewater"}))
        << "Portal 2 stays Steam's; a manual folder adds only what no launcher claims";
    EXPECT_EQ(by_title(games, "Cave Story").launcher, "Lutris");
    EXPECT_EQ(by_title(games, "Kinglet Odyssey").launcher, "Heroic");
    EXPECT_EQ(by_title(games, "Tidewater").launcher, "Manuell");
}

// Without HOME nothing is found, and a relative XDG_DATA_HOME does not supply a home either.
TEST_F(LinuxSources, NoHomeFindsNothing) {
    env.unset("HOME");
    env.set("XDG_DATA_HOME", "relative/share");
    EXPECT_TRUE(scanner().scan_all().empty());
}

// FakeShell records each opened target in order: play then update for Cave Story, then the same
// pair for Lantern Keep. Each opens the same launcher URI and returns no error.
TEST_F(LinuxSources, PlayAndUpdateOpenTheLauncherUris) {
    platform::FakeShell shell;
    const LauncherMap launchers = detect();
    GameActions actions(shell, nullptr, launchers);
    const auto games = scanner().scan_all();
    for (const char* title : {"Cave Story", "Lantern Keep"}) {
        const Game& game = by_title(games, title);
        EXPECT_TRUE(actions.play(game).error.empty()) << title;
        EXPECT_TRUE(actions.update(game).error.empty()) << title;
    }
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{"lutris:rungameid/3", "lutris:rungameid/3",
                                        "heroic://launch/gog/1207664643", "heroic://launch/gog/1207664643"}));
}

}  // namespace
}  // namespace vopa::games
