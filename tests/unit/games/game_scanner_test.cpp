// The whole scan: progress reports, de-duplication across sources, and the command-line scan.
#include "hub/games/game_scanner.h"

#include <sstream>

#include <gtest/gtest.h>

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/scan_command.h"
#include "tests/support/games_fixture.h"

namespace vopa::games {
namespace {

using namespace test;
using platform::RegistryRoot;

Game game(std::string title, std::string launcher, std::string dir, std::string id = {}) {
    return Game{.title = std::move(title),
                .launcher = std::move(launcher),
                .install_dir = std::move(dir),
                .app_id = std::move(id)};
}

std::vector<std::string> labels(const std::vector<Game>& games) {
    std::vector<std::string> out;
    for (const Game& g : games)
        out.push_back(g.title + "/" + g.launcher);
    return out;
}

TEST(Dedupe, HigherPriorityKeepsASharedFolder) {
    platform::FakeEnvironment env;
    const auto kept = dedupe(
        {game("Witcher", "Manuell", "/games/witcher"), game("The Witcher", "GOG Galaxy", "/Games/Witcher/"),
         game("Other", "Unknown", "/games/witcher")},
        env);
    EXPECT_EQ(labels(kept), std::vector<std::string>{"The Witcher/GOG Galaxy"});
}

TEST(Dedupe, SameIdOfOneLauncherIsOneGameAndSubfoldersAreNotDuplicates) {
    platform::FakeEnvironment env;
    const auto kept =
        dedupe({game("AC", "Ubisoft Connect", "/a", "720"), game("AC copy", "ubisoft connect", "/b", "720"),
                game("Same id, other launcher", "Steam", "/c", "720"), game("Sub", "Manuell", "/a/sub"),
                game("No folder", "Manuell", ""), game("No folder 2", "Manuell", "")},
               env);
    EXPECT_EQ(labels(kept),
              (std::vector<std::string>{"AC/Ubisoft Connect", "No folder/Manuell", "No folder 2/Manuell",
                                        "Same id, other launcher/Steam", "Sub/Manuell"}));
}

TEST(Dedupe, SortsByTitleIgnoringCaseAndKeepsPriorityOrderForEqualTitles) {
    platform::FakeEnvironment env;
    const auto kept = dedupe(
        {game("zelda", "Manuell", "/z"), game("Ärger", "Manuell", "/u"), game("Doom", "Manuell", "/d1"),
         game("DOOM", "Steam", "/d2"), game("apex", "EA app", "/a"), game("ärger", "Steam", "/u2")},
        env);
    EXPECT_EQ(labels(kept), (std::vector<std::string>{"apex/EA app", "DOOM/Steam", "Doom/Manuell",
                                                      "zelda/Manuell", "ärger/Steam", "Ärger/Manuell"}));
}

class FullScan : public ::testing::Test {
  protected:
    FakeMachine machine;
    std::vector<std::pair<int, std::string>> reports;
    ScanProgress progress = [this](int percent, const std::string& text) {
        reports.emplace_back(percent, text);
    };
};

TEST_F(FullScan, NothingFoundStillReportsAllSevenSteps) {
    GameScanner scanner(Json::object(), LauncherMap::all_empty(), machine.env, machine.registry);
    EXPECT_TRUE(scanner.scan_all(progress).empty());
    const std::vector<std::pair<int, std::string>> expected = {
        {18, "Steam-Bibliotheken werden geprüft …"},
        {34, "Epic Games wird geprüft …"},
        {48, "Ubisoft Connect wird geprüft …"},
        {64, "EA, Rockstar, GOG und weitere Installationen werden geprüft …"},
        {80, "Eigene Spieleordner werden geprüft …"},
        {91, "Gefundene Spiele werden zusammengeführt …"},
        {96, "0 Spiele erkannt – Bibliothek wird vorbereitet …"},
    };
    EXPECT_EQ(reports, expected);
}

TEST_F(FullScan, AFailingProgressCallbackDoesNotStopTheScan) {
    make_file(machine / "Games" / "A" / "a.exe");
    GameScanner scanner(Json{{"manual_folders", {text(machine / "Games")}}}, LauncherMap::all_empty(),
                        machine.env, machine.registry);
    int calls = 0;
    const auto games = scanner.scan_all([&](int, const std::string&) {
        ++calls;
        throw std::runtime_error("window closed");
    });
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(labels(games), std::vector<std::string>{"A/Manuell"});
}

TEST_F(FullScan, SteamGameAlsoInAManualFolderStaysASteamGame) {
    const fs::path steam = machine / "Program Files (x86)" / "Steam";
    make_file(steam / "steam.exe");
    write_file(steam / "steamapps" / "appmanifest_620.acf",
               "\"AppState\" { \"appid\" \"620\" \"name\" \"Portal 2\" "
               "\"installdir\" \"Portal 2\" }");
    make_file(steam / "steamapps" / "common" / "Portal 2" / "portal2.exe");
    make_file(steam / "steamapps" / "common" / "Tool" / "tool.exe");
    const std::string common = text(steam / "steamapps" / "common");

    LauncherMap launchers;
    launchers.set(STEAM, norm_path(text(steam / "steam.exe"), machine.env));
    GameScanner scanner(Json{{"manual_folders", {common}}}, launchers, machine.env, machine.registry);
    const auto games = scanner.scan_all(progress);
    EXPECT_EQ(labels(games), (std::vector<std::string>{"Portal 2/Steam", "Tool/Manuell"}));
    EXPECT_EQ(reports.back().second, "2 Spiele erkannt – Bibliothek wird vorbereitet …");
}

TEST_F(FullScan, ScannerKeepsItsOwnCopyOfTheSettings) {
    make_file(machine / "Games" / "A" / "a.exe");
    Json settings{{"manual_folders", {text(machine / "Games")}}};
    GameScanner scanner(settings, LauncherMap::all_empty(), machine.env, machine.registry);
    settings["manual_folders"] = Json::array();  // the window thread changes its map meanwhile
    EXPECT_EQ(scanner.scan_all().size(), 1u);
}

TEST(ScanCommand, PrintsLaunchersAndGamesAsJson) {
    FakeMachine machine;
    make_file(machine / "Program Files" / "GOG Galaxy" / "GalaxyClient.exe");
    make_file(machine / "Games" / "Witcher" / "witcher3.exe", 2 * MIB);
    machine.registry.set(RegistryRoot::LocalMachine,
                         "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\1207664643", "DisplayName",
                         std::string("The Witcher 3"));
    machine.registry.set(RegistryRoot::LocalMachine,
                         "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\1207664643", "Publisher",
                         std::string("GOG.com"));
    machine.registry.set(RegistryRoot::LocalMachine,
                         "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\1207664643",
                         "InstallLocation", text(machine / "Games" / "Witcher"));

    platform::Platform platform = platform::make_platform();
    auto env = std::make_unique<platform::FakeEnvironment>(machine.env);
    auto registry = std::make_unique<platform::FakeRegistry>(machine.registry);
    platform.environment = std::move(env);
    platform.registry = std::move(registry);

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(run_scan_command(platform, Json{{"scan_permission", false}, {"manual_folders", Json::array()}},
                               out, err),
              0)
        << err.str();
    const Json printed = Json::parse(out.str());
    const std::string galaxy =
        norm_path(text(machine / "Program Files" / "GOG Galaxy" / "GalaxyClient.exe"), machine.env);
    EXPECT_EQ(printed["launchers"].size(), 8u);
    EXPECT_EQ(printed["launchers"]["GOG Galaxy"], galaxy);
    ASSERT_EQ(printed["games"].size(), 1u);
    const Json& witcher = printed["games"][0];
    EXPECT_EQ(witcher.begin().key(), "title");
    EXPECT_EQ(witcher["title"], "The Witcher 3");
    EXPECT_EQ(witcher["launcher"], "GOG Galaxy");
    EXPECT_EQ(witcher["update_target"], galaxy);
    EXPECT_EQ(witcher["size_bytes"], 0);
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
}  // namespace vopa::games
