// The five game sources over fixture trees and an in-memory registry, bad input included.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/game_scanner.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/manual_folders.h"
#include "hub/games/sources/steam_library.h"
#include "tests/support/games_fixture.h"

namespace vopa::games {
namespace {

using namespace test;
using platform::RegistryRoot;
using platform::RegistryView;

// Returns a pointer to the first game whose title matches exactly, or nullptr if none does. The
// pointer points into the vector, so it is valid only while that vector lives unchanged.
const Game* find_title(const std::vector<Game>& games, std::string_view title) {
    for (const Game& game : games) {
        if (game.title == title) return &game;
    }
    return nullptr;
}

// Each test gets a fresh fake machine, a launcher map with every entry empty and settings with an
// empty manual folder list. Tests change these members before asking for a scanner.
class Sources : public ::testing::Test {
  protected:
    FakeMachine machine;
    LauncherMap launchers = LauncherMap::all_empty();
    Json settings = Json{{"manual_folders", Json::array()}};

    // Builds a new scanner from the current members on every call. A change made between two
    // calls, such as clearing a launcher entry, therefore reaches the next scan.
    GameScanner scanner() const { return GameScanner(settings, launchers, machine.env, machine.registry); }
    // Scanners report normalised paths, so expected paths go through the same normalisation with
    // the same fake environment before they are compared.
    std::string norm(const fs::path& p) const { return norm_path(text(p), machine.env); }
};

// Steam: library list with odd quoting, manifests with and without the optional keys, junk files.
class SteamSource : public Sources {
  protected:
    fs::path root = machine / "Steam";
    fs::path lib_a = machine / "LibA";
    fs::path lib_b = machine / "LibB";

    // The scanner finds the root only through the launcher entry set here, so every path in the
    // fixture hangs off the launcher's folder.
    void SetUp() override {
        make_file(root / "steam.exe");
        launchers.set(STEAM, norm(root / "steam.exe"));
        // The placeholders in the two list files are replaced with these paths. LIB_UNTERMINATED
        // is filled in like the others, yet its folder is not among the folders that
        // LibraryFoldersFromBothListFiles expects.
        const std::map<std::string, std::string> values{{"ROOT", text(root)},
                                                        {"LIB_A", text(lib_a)},
                                                        {"LIB_B", text(lib_b)},
                                                        {"LIB_MISSING", text(machine / "LibMissing")},
                                                        {"LIB_UNTERMINATED", text(machine / "LibOpen")}};
        copy_fixture("steam/libraryfolders.vdf", root / "steamapps" / "libraryfolders.vdf", values);
        copy_fixture("steam/config_libraryfolders.vdf", root / "config" / "libraryfolders.vdf", values);
        // Copied without substitution; in the scan test only 620 and 70 give games from the root,
        // and 400 and 666 give none.
        for (const char* name :
             {"appmanifest_620.acf", "appmanifest_70.acf", "appmanifest_400.acf", "appmanifest_666.acf"})
            copy_fixture(std::string("steam/") + name, root / "steamapps" / name);
        // Portal 2 gets a real executable, so its game carries an exe path.
        make_file(root / "steamapps" / "common" / "Portal 2" / "portal2.exe", 20 * MIB);
        // An empty folder: it exists, so its manifest counts, but no executable can be found in
        // it.
        fs::create_directories(root / "steamapps" / "common" / "Half-Life");
        fs::create_directories(root / "steamapps" / "appmanifest_1.acf");  // a folder, not a manifest
        // A name that only begins like a manifest.
        make_file(root / "steamapps" / "appmanifest_2.acf.bak");

        // The same manifest in two libraries; only lib_a has the game folder, so exactly one game
        // comes from the pair.
        copy_fixture("steam/appmanifest_500.acf", lib_a / "steamapps" / "appmanifest_500.acf");
        make_file(lib_a / "steamapps" / "common" / "left 4 dead" / "left4dead.exe");
        copy_fixture("steam/appmanifest_500.acf", lib_b / "steamapps" / "appmanifest_500.acf");  // no folder
        fs::create_directories(machine / "LibMissing");  // a library without steamapps
    }
};

// The root is the folder of the launcher's executable; the library list puts it first, then the
// libraries from the list files.
TEST_F(SteamSource, LibraryFoldersFromBothListFiles) {
    EXPECT_EQ(scanner().steam_root(), norm(root));
    const auto folders = steam_library_folders(machine.env, scanner().steam_root());
    EXPECT_EQ(folders,
              (std::vector<std::string>{norm(root), norm(lib_a), norm(lib_b), norm(machine / "LibMissing")}));
}

TEST_F(SteamSource, OneGamePerManifestWithAnExistingFolder) {
    const auto games = scanner().scan_steam();
    // On failure the found titles are printed, which shows which manifest was added or dropped.
    ASSERT_EQ(games.size(), 3u) << ::testing::PrintToString(titles(games));

    const Game* portal = find_title(games, "Portal 2");
    ASSERT_TRUE(portal);
    const std::string steamapps = join_path(norm(root), "steamapps");
    const std::string folder = join_path(join_path(steamapps, "common"), "Portal 2");
    // Game fields in order: title, launcher, install folder, executable, app id, launch target,
    // update target, source manifest and size. The size is the manifest's value, taken as it
    // stands.
    EXPECT_EQ(*portal, (Game{"Portal 2", "Steam", folder, join_path(folder, "portal2.exe"), "620",
                             "steam://rungameid/620", "steam://open/downloads",
                             join_path(steamapps, "appmanifest_620.acf"), 12884901888}));

    // No app id or name in the manifest: the id from the file name; a size with a dot counts as 0.
    const Game* half_life = find_title(games, "Steam 70");
    ASSERT_TRUE(half_life);
    EXPECT_EQ(half_life->app_id, "70");
    EXPECT_EQ(half_life->exe_path, "");
    EXPECT_EQ(half_life->size_bytes, 0);

    // Libraries come in list order after the root; the library without the game folder adds nothing.
    EXPECT_EQ(games.back().title, "Left 4 Dead");
    // The path is built with the same join_path calls the scanner uses, so separators match
    // whatever join_path produces. The folder keeps the manifest's lower-case spelling even though
    // the title does not.
    EXPECT_EQ(
        games.back().exe_path,
        join_path(join_path(join_path(norm(lib_a), "steamapps"), "common\\left 4 dead"), "left4dead.exe"));
}

// The manifest files stay on disk; only the empty launcher entry stops the scan, and this works
// because scanner() rebuilds from the changed map.
TEST_F(SteamSource, NoSteamInTheMapScansNothing) {
    launchers.set(STEAM, "");
    EXPECT_EQ(scanner().steam_root(), "");
    EXPECT_TRUE(scanner().scan_steam().empty());
}

TEST_F(SteamSource, UnreadableListFileLeavesTheRoot) {
    fs::remove(root / "steamapps" / "libraryfolders.vdf");
    fs::remove(root / "config" / "libraryfolders.vdf");
    fs::create_directories(root / "config" / "libraryfolders.vdf");  // exists, but cannot be read as a file
    // With both list files unusable, the list falls back to the root alone instead of failing.
    EXPECT_EQ(steam_library_folders(machine.env, norm(root)), std::vector<std::string>{norm(root)});
    // The root's own manifests still give their two games.
    EXPECT_EQ(scanner().scan_steam().size(), 2u);
}

// Epic: JSON manifests, some broken, in %PROGRAMDATA%.
class EpicSource : public Sources {
  protected:
    // The manifest folder sits under the fake machine's program-data folder, where scan_epic
    // looks.
    fs::path manifests = machine / "ProgramData" / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests";
    fs::path games_root = machine / "Epic Games";

    void SetUp() override {
        const std::map<std::string, std::string> values{{"EPIC_GAMES", text(games_root)}};
        // Six files, of which only two yield games in ReadsValidManifestsAndSkipsTheRest: broken
        // JSON, a JSON array, a missing folder and a non-manifest file each add nothing.
        for (const char* name :
             {"fortnite.item", "no_namespace.item", "gone.item", "broken.item", "array.item", "readme.txt"})
            copy_fixture(std::string("epic/") + name, manifests / name, values);
        // A small launch executable next to a far larger file: choosing by size would pick the
        // wrong one.
        make_file(games_root / "Fortnite" / "FortniteGame" / "Binaries" / "Win64" / "FortniteLauncher.exe");
        make_file(games_root / "Fortnite" / "Huge.exe", 100 * MIB);
        // The folder gives a guessed executable; the readme beside it is not an executable and
        // must not be taken.
        make_file(games_root / "Rocket League" / "RocketLeague.exe", 30 * MIB);
        make_file(games_root / "Rocket League" / "readme.txt");
        // Only used as the update target, so the file need not exist.
        launchers.set(EPIC, "/epic/EpicGamesLauncher.exe");
    }
};

TEST_F(EpicSource, ReadsValidManifestsAndSkipsTheRest) {
    const auto games = scanner().scan_epic();
    ASSERT_EQ(games.size(), 2u) << ::testing::PrintToString(titles(games));

    const Game* fortnite = find_title(games, "Fortnite");
    ASSERT_TRUE(fortnite);
    const std::string folder = norm(games_root / "Fortnite");
    EXPECT_EQ(fortnite->launcher, "Epic Games");
    EXPECT_EQ(fortnite->install_dir, folder);
    // The manifest's launch executable wins over the larger file.
    EXPECT_EQ(fortnite->exe_path,
              norm(games_root / "Fortnite" / "FortniteGame" / "Binaries" / "Win64" / "FortniteLauncher.exe"));
    // The app id comes from the manifest's app name, and the launch URL percent-encodes the colons
    // between namespace, catalogue id and app name.
    EXPECT_EQ(fortnite->app_id, "Fortnite");
    EXPECT_EQ(fortnite->launch_target,
              "com.epicgames.launcher://apps/fn%3A4fe75bbc5a674f4f9b356b5c90567da5%3AFortnite"
              "?action=launch&silent=true");
    EXPECT_EQ(fortnite->update_target, "/epic/EpicGamesLauncher.exe");
    // The source is the manifest path built from the unnormalised folder text, unlike the install
    // paths.
    EXPECT_EQ(fortnite->source, join_path(text(manifests), "fortnite.item"));
    // The size is 0 here even though the folder holds files.
    EXPECT_EQ(fortnite->size_bytes, 0);

    // No namespace and no app name: title from the folder, id from the catalogue, the guessed
    // executable as launch target (the preferred readme is no executable).
    const Game* rocket = find_title(games, "Rocket League");
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->app_id, "9773aa1aa54f4f7b80e44bef04986cea");
    EXPECT_EQ(rocket->exe_path, join_path(norm(games_root / "Rocket League"), "RocketLeague.exe"));
    // Without namespace and app name no launcher URL can be built, so the executable itself
    // becomes the launch target.
    EXPECT_EQ(rocket->launch_target, rocket->exe_path);
}

// The game is still reported with an empty launch target rather than dropped.
TEST_F(EpicSource, WithoutNamespaceAndExecutableTheLaunchTargetIsEmpty) {
    fs::remove(games_root / "Rocket League" / "RocketLeague.exe");
    const auto games = scanner().scan_epic();
    const Game* rocket = find_title(games, "Rocket League");
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->launch_target, "");
}

// A missing manifest folder gives an empty result instead of an error.
TEST_F(EpicSource, MissingManifestFolderGivesNothing) {
    fs::remove_all(manifests);
    EXPECT_TRUE(scanner().scan_epic().empty());
}

// Ubisoft: install records under both registry keys.
TEST_F(Sources, UbisoftInstallsFromBothKeys) {
    // The 32-bit view key; its entries come first in the result.
    const char* wow = "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs";
    const char* native = "SOFTWARE\\Ubisoft\\Launcher\\Installs";
    const fs::path ac = machine / "Ubisoft" / "Assassin's Creed";
    make_file(ac / "ACU.exe", 60 * MIB);
    fs::create_directories(machine / "Ubisoft" / "Anno");
    // The trailing slash makes this path differ in text from the native entry for the same folder;
    // after normalisation both name one folder, which dedupe relies on.
    machine.registry.set(RegistryRoot::LocalMachine, std::string(wow) + "\\720", "InstallDir",
                         text(ac) + "/");
    machine.registry.set(RegistryRoot::LocalMachine, std::string(native) + "\\720", "InstallDir", text(ac));
    // Wrong type for InstallDir: the 64-bit value is used instead.
    machine.registry.set(RegistryRoot::LocalMachine, std::string(native) + "\\4", "InstallDir",
                         std::uint64_t{4});
    machine.registry.set(RegistryRoot::LocalMachine, std::string(native) + "\\4", "InstallDir64",
                         text(machine / "Ubisoft" / "Anno"));
    // The folder does not exist, so this entry gives no game.
    machine.registry.set(RegistryRoot::LocalMachine, std::string(native) + "\\5", "InstallDir",
                         text(machine / "Ubisoft" / "Gone"));
    machine.registry.add_key(RegistryRoot::LocalMachine, std::string(native) + "\\6");  // no values at all
    launchers.set(UBISOFT, "/ubi/upc.exe");

    // Result order: the WOW6432Node entry for 720, then native 4 and native 720.
    const auto games = scanner().scan_ubisoft_registry();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0], (Game{"Assassin's Creed", "Ubisoft Connect", norm(ac), join_path(norm(ac), "ACU.exe"),
                              "720", "uplay://launch/720/0", "/ubi/upc.exe", "Registry Ubisoft 720", 0}));
    EXPECT_EQ(games[1].app_id, "4");
    EXPECT_EQ(games[1].title, "Anno");
    EXPECT_EQ(games[2].app_id, "720");
    // The two 720 entries name the same folder, so dedupe keeps one of them and returns two games.
    EXPECT_EQ(scanner().dedupe(games).size(), 2u);
}

// Uninstall records: publisher rules, launcher names, the DisplayIcon fallback.
class UninstallSource : public Sources {
  protected:
    // The default key; a caller may pass another one as key_path.
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

    // Writes one uninstall record. DisplayName is always written; publisher, install location and
    // icon are written only when non-empty, so an empty argument means the value is absent.
    void entry(RegistryRoot root, const std::string& sub, const std::string& name,
               const std::string& publisher, const std::string& install, const std::string& icon = {},
               const std::string& key_path = {}) {
        const std::string full = (key_path.empty() ? key : key_path) + "\\" + sub;
        machine.registry.set(root, full, "DisplayName", name);
        if (!publisher.empty()) machine.registry.set(root, full, "Publisher", publisher);
        if (!install.empty()) machine.registry.set(root, full, "InstallLocation", install);
        if (!icon.empty()) machine.registry.set(root, full, "DisplayIcon", icon);
    }
    // Creates the folder so the record passes the existence check, and returns its unnormalised
    // text.
    std::string folder(const std::string& name) {
        fs::create_directories(machine / "Games" / name);
        return text(machine / "Games" / name);
    }
};

TEST_F(UninstallSource, PublisherDecidesTheLauncher) {
    struct Case {
        const char* publisher;
        const char* launcher;  // nullptr: no game
    };
    // Publisher matching trims blanks (" EA ") but does not take near names ("EA Games"); "Valve"
    // and an empty publisher give no game.
    const Case cases[] = {
        {"Electronic Arts", "EA app"},
        {" EA ", "EA app"},
        {"EA Games", nullptr},
        {"Rockstar Games", "Rockstar"},
        {"Ubisoft", "Ubisoft Connect"},
        {"GOG.com", "GOG Galaxy"},
        {"CD PROJEKT RED", "GOG Galaxy"},
        {"Blizzard Entertainment", "Battle.net"},
        {"Activision", "Battle.net"},
        {"Valve", nullptr},
        {"", nullptr},
    };
    const int count = static_cast<int>(std::size(cases));
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // Record i gets subkey G<i>, title "Game <i>" and its own existing folder; for i = 3 that
        // is G3, "Game 3", g3.
        entry(RegistryRoot::LocalMachine, "G" + n, "Game " + n, cases[i].publisher, folder("g" + n));
    }
    // Only this launcher has a path, so only games assigned to it get an update target.
    launchers.set(EA, "/ea/EADesktop.exe");
    const auto games = scanner().scan_known_uninstallers();
    for (int i = 0; i < count; ++i) {
        const Game* game = find_title(games, "Game " + std::to_string(i));
        if (!cases[i].launcher) {
            EXPECT_FALSE(game) << cases[i].publisher;
            continue;
        }
        ASSERT_TRUE(game) << cases[i].publisher;
        EXPECT_EQ(game->launcher, cases[i].launcher);
        // The app id is the record's subkey name.
        EXPECT_EQ(game->app_id, "G" + std::to_string(i));
        EXPECT_EQ(game->source, "Windows Registry");
        // Every other launcher entry is empty, so their games carry an empty update target.
        EXPECT_EQ(game->update_target, game->launcher == "EA app" ? "/ea/EADesktop.exe" : "");
    }
}

// Each record except the last has one reason to be dropped: the launchers' own entries, a blank
// name, a missing folder, or a name of the wrong type.
TEST_F(UninstallSource, LaunchersThemselvesAndBadEntriesAreNoGames) {
    entry(RegistryRoot::LocalMachine, "R", "Rockstar Games Launcher", "Rockstar Games", folder("r"));
    entry(RegistryRoot::LocalMachine, "E", "EA app", "Electronic Arts", folder("e"));
    entry(RegistryRoot::LocalMachine, "N", "  ", "Electronic Arts", folder("n"));  // blank name
    entry(RegistryRoot::LocalMachine, "M", "Missing Folder", "Electronic Arts", text(machine / "nowhere"));
    machine.registry.set(RegistryRoot::LocalMachine, key + "\\T", "DisplayName",
                         std::uint64_t{3});  // wrong type
    machine.registry.set(RegistryRoot::LocalMachine, key + "\\T", "Publisher",
                         std::string("Electronic Arts"));
    // From the current-user hive; the padding around its name is trimmed from the title.
    entry(RegistryRoot::CurrentUser, "U", "  Need for Speed  ", "Electronic Arts", folder("nfs"));
    const auto games = scanner().scan_known_uninstallers();
    EXPECT_EQ(titles(games), std::vector<std::string>{"Need for Speed"});
}

TEST_F(UninstallSource, DisplayIconGivesFolderAndExecutable) {
    // The larger file would win a guess by size, so finding PlayGTAV.exe shows that the icon's
    // executable is used.
    make_file(machine / "Games" / "GTA" / "GTA5.exe", 90 * MIB);
    make_file(machine / "Games" / "GTA" / "PlayGTAV.exe", MIB);
    make_file(machine / "Games" / "Witcher" / "bin" / "witcher3.exe", 10 * MIB);
    make_file(machine / "Games" / "Witcher" / "icon.ico");
    // Quotes and an icon index behind the executable.
    entry(RegistryRoot::LocalMachine, "GTA", "Grand Theft Auto V", "Rockstar Games", "",
          "\"" + text(machine / "Games" / "GTA" / "PlayGTAV.exe") + "\",0");
    // Passing the default key explicitly writes to the same place as leaving it out.
    entry(RegistryRoot::LocalMachine, "W3", "The Witcher 3", "GOG.com", "",
          text(machine / "Games" / "Witcher" / "icon.ico"), key);
    // The icon points at a file that does not exist and there is no install location, so the
    // record gives no game.
    entry(RegistryRoot::LocalMachine, "X", "No Icon", "GOG.com", "", text(machine / "Games" / "nothing.exe"));

    const auto games = scanner().scan_known_uninstallers();
    ASSERT_EQ(games.size(), 2u);
    const Game* gta = find_title(games, "Grand Theft Auto V");
    ASSERT_TRUE(gta);
    // These paths are compared with the unnormalised text; they come from the icon value's parent
    // folder.
    EXPECT_EQ(gta->install_dir, text(machine / "Games" / "GTA"));
    EXPECT_EQ(gta->exe_path, text(machine / "Games" / "GTA" / "PlayGTAV.exe"));
    EXPECT_EQ(gta->launch_target, gta->exe_path);
    // An icon that is no executable gives the folder; the executable is then guessed.
    const Game* witcher = find_title(games, "The Witcher 3");
    ASSERT_TRUE(witcher);
    EXPECT_EQ(witcher->install_dir, text(machine / "Games" / "Witcher"));
    // The guess finds the executable one folder down, in bin.
    EXPECT_EQ(witcher->exe_path,
              join_path(join_path(text(machine / "Games" / "Witcher"), "bin"), "witcher3.exe"));
}

// The records are written in reverse of the expected order, so the result shows the scanner's own
// key order: native machine key, 32-bit machine key, then the user's.
TEST_F(UninstallSource, KeysAreReadInOrder) {
    const std::string wow = "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    entry(RegistryRoot::CurrentUser, "1", "User Game", "Ubisoft", folder("u"));
    entry(RegistryRoot::LocalMachine, "2", "Wow Game", "Ubisoft", folder("w"), "", wow);
    entry(RegistryRoot::LocalMachine, "3", "Native Game", "Ubisoft", folder("n"));
    EXPECT_EQ(titles(scanner().scan_known_uninstallers()),
              (std::vector<std::string>{"Native Game", "Wow Game", "User Game"}));
}

// Manual folders: the folder itself and its direct subfolders.
TEST_F(Sources, ManualFolderWithStartExeAndTwoSubfolders) {
    const fs::path games_dir = machine / "Games";
    // An executable directly in the chosen folder makes the folder itself a game.
    make_file(games_dir / "start.exe");
    make_file(games_dir / "A" / "Game.exe", 3 * MIB);
    // Only a readme, so B gives no game.
    make_file(games_dir / "B" / "readme.txt");
    make_file(games_dir / "B" / "deep" / "inside.exe");  // nothing deeper than the searched subfolders
    // Besides the valid folder with a trailing slash, a missing folder and a number; neither adds
    // a game nor stops the scan.
    settings["manual_folders"] = Json::array({text(games_dir) + "/", text(machine / "Missing"), 42});

    const auto games = scanner().scan_manual_folders();
    ASSERT_EQ(games.size(), 2u);
    const std::string root = norm(games_dir);
    // The folder's own game comes before its subfolders. Its executable doubles as launch target,
    // with no app id and no update target.
    EXPECT_EQ(games[0], (Game{"Games", "Manuell", root, join_path(root, "start.exe"), "",
                              join_path(root, "start.exe"), "", "Manueller Ordner", 0}));
    EXPECT_EQ(games[1].title, "A");
    EXPECT_EQ(games[1].install_dir, join_path(root, "A"));
    EXPECT_EQ(games[1].exe_path, join_path(join_path(root, "A"), "Game.exe"));
}

// A folder on a drive that stopped answering is given up after the limit and reported; the scan
// reads the other folders and ends.
TEST_F(Sources, AManualFolderThatDoesNotAnswerIsReportedAndTheOthersAreRead) {
    const fs::path hanging = machine / "Network";
    const fs::path local = machine / "Local";
    make_file(hanging / "Stuck" / "Stuck.exe");
    make_file(local / "Fine" / "Fine.exe");
    make_file(machine / "notes.txt");
    // Holds the hanging reader until the test releases it. It is shared through a shared_ptr, so
    // the blocked reader's copy stays valid however long that reader runs.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    const std::string hanging_text = norm(hanging);
    // The reader gets normalised paths, which is why the hanging folder is compared with its
    // normalised text.
    const FolderReader read = [this, gate, hanging_text](const std::string& folder) {
        if (folder == hanging_text) {
            std::unique_lock lock(gate->mutex);
            gate->opened.wait(lock, [&] { return gate->open; });
            // Once released, the hanging read reports the folder as unreadable.
            return std::optional<std::vector<Game>>();
        }
        // Every other folder is read as in a real scan.
        return read_game_folder(machine.env, folder);
    };

    // The limit only has to end the hanging read: it is long enough that a loaded machine still reads the
    // other folders within it (50 ms was not: "Local" was once given up too).
    std::vector<std::string> unreadable;
    // The notes.txt entry is a file, not a folder.
    const auto games =
        scan_manual_folders(machine.env, {text(hanging), text(local), text(machine / "notes.txt")},
                            &unreadable, std::chrono::seconds(2), read);
    {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    // Notified after the lock is released, so the woken reader can take the lock at once.
    gate->opened.notify_all();
    // Local's subfolder Fine is the only game; nothing from the hanging folder arrives.
    EXPECT_EQ(titles(games), (std::vector<std::string>{"Fine"}));
    EXPECT_EQ(unreadable, (std::vector<std::string>{hanging_text}));  // a file is no folder: skipped
}

#ifndef _WIN32
TEST_F(Sources, LinkLoopsInManualFoldersAreSkipped) {
    const fs::path games_dir = machine / "Games";
    make_file(games_dir / "start.exe");
    make_file(games_dir / "Real" / "Real.exe");
    // Points at the games folder itself.
    fs::create_directory_symlink(".", games_dir / "Self");
    // Points at its parent.
    fs::create_directory_symlink("..", games_dir / "Up");
    // A link to itself, which can never be resolved.
    fs::create_directory_symlink("Loop", games_dir / "Loop");
    fs::create_directory_symlink("Real", games_dir / "Alias");  // leads elsewhere: a game of its own
    settings["manual_folders"] = Json::array({text(games_dir)});

    auto found = titles(scanner().scan_manual_folders());
    // Sorted because directory iteration order is not fixed.
    std::sort(found.begin(), found.end());
    // Self, Up and Loop add nothing, while the alias of Real counts as a second game.
    EXPECT_EQ(found, (std::vector<std::string>{"Alias", "Games", "Real"}));
}
#endif

}  // namespace
}  // namespace vopa::games
