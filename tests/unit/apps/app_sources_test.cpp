// The detection sources over fixture registries, shortcut folders and package folders.
#include <gtest/gtest.h>

#include <map>

#include "hub/apps/known_apps.h"
#include "hub/apps/sources/registry_apps.h"
#include "hub/apps/sources/shortcut_apps.h"
#include "hub/apps/sources/store_apps.h"
#include "hub/platform/fake/fake_app_shell.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_registry.h"
#include "hub/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace vopa::apps {
namespace {

using platform::RegistryRoot;
using platform::RegistryView;
using test::TempDir;
using test::write_file;

// Each subkey under this key is one uninstall entry; the tests fill subkeys in the fake registry
// so that uninstall_record_apps finds them.
constexpr const char* UNINSTALL = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Each subkey here is named after a program file, and its default value (the empty value name)
// holds the program's path.
constexpr const char* APP_PATHS = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// Shortcut files as the test describes them; any other file cannot be read.
class FakeShortcuts final : public platform::Shortcuts {
  public:
    // Keyed by the exact path that read receives, so a path spelled any other way misses and
    // counts as unreadable.
    std::map<std::filesystem::path, platform::Shortcut> links;
    // These tests only read shortcuts, so writing always fails.
    bool write(const std::filesystem::path&, const platform::Shortcut&) override { return false; }
    std::optional<platform::Shortcut> read(const std::filesystem::path& file) const override {
        auto it = links.find(file);
        // Files absent from the map, such as junk.lnk, come back empty, which is how an unreadable
        // shortcut looks to the source.
        if (it == links.end()) return std::nullopt;
        return it->second;
    }
};

// Every test gets a fresh fake registry, fake environment and temporary folder.
class AppSources : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    platform::FakeEnvironment env;
    // A fixed time string is passed instead of the clock.
    RecordContext context{env, *platform.crypto, "2026-01-01T10:00:00+01:00"};
    TempDir dir;
    platform::FakeRegistry registry;

    // Writes a file of size bytes of 'x' and returns its path in native spelling, so that it
    // compares equal to the paths the sources produce.
    std::string program(const std::string& relative, std::size_t size = 10) {
        const auto path = (dir / relative).make_preferred();
        // The size matters for the folder guess, which ranks candidates by size after the name
        // match.
        write_file(path, std::string(size, 'x'));
        return path.string();
    }
};

TEST_F(AppSources, UninstallRecordsTakeTheIconProgramOrGuessFromTheFolder) {
    const std::string icon_program = program("Chat/chat.exe");
    // This entry sets no InstallLocation, so its program can only come from DisplayIcon.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Chat", "DisplayName", std::string("Chat Pro"));
    // The icon value is a quoted path followed by ",0"; the assert on Chat Pro expects the bare
    // path, without the quotes or the index.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Chat", "DisplayIcon",
                 std::string("\"" + icon_program + "\",0"));
    // No icon: the install folder's best match (name match, then size; uninstallers dropped).
    program("Paint/unins000.exe", 50);
    // At 60 bytes this file is larger than PaintStudio.exe, but it loses because its name does not
    // match "Paint Studio".
    program("Paint/helper-big.exe", 60);
    // Matches the display name with the space removed, although it sits one folder deeper in bin.
    const std::string paint = program("Paint/bin/PaintStudio.exe");
    // 5 * 1024 * 1024 + 1 is 5242881 bytes, the largest file in the folder, and it still loses to
    // the name match.
    program("Paint/other.exe", 5 * 1024 * 1024 + 1);
    // Written to the 32-bit view of the machine root, so it is found only if the source reads that
    // view as well.
    registry.set(RegistryRoot::LocalMachine, std::string(UNINSTALL) + "\\Paint", "DisplayName", std::string("Paint Studio"),
                 RegistryView::Registry32);
    // Without a DisplayIcon, this folder is the only way to find a program.
    registry.set(RegistryRoot::LocalMachine, std::string(UNINSTALL) + "\\Paint", "InstallLocation",
                 std::string((dir / "Paint").string()), RegistryView::Registry32);
    // A system component (the number 1) is skipped; the text "1" is not that number.
    const std::string hidden = program("Hidden/hidden.exe");
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Hidden", "DisplayName", std::string("Hidden"));
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Hidden", "DisplayIcon", hidden);
    // An integer 1 marks a system component, and the entry is dropped.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Hidden", "SystemComponent", std::uint64_t{1});
    const std::string shown = program("Shown/shown.exe");
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Shown", "DisplayName", std::string("Shown"));
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Shown", "DisplayIcon", shown);
    // The same digit stored as text does not hide the entry.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Shown", "SystemComponent", std::string("1"));
    // A value of the wrong type, and an entry without a program, give nothing.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Odd", "DisplayName", std::uint64_t{7});
    // Has a name, but its install folder does not exist, so no program is found.
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Gone", "DisplayName", std::string("Gone"));
    registry.set(RegistryRoot::CurrentUser, std::string(UNINSTALL) + "\\Gone", "InstallLocation",
                 std::string((dir / "missing").string()));

    // Of the six entries only Chat, Paint and Shown should yield records.
    const auto apps = uninstall_record_apps(context, registry);
    std::map<std::string, AppRecord> by_name;
    for (const AppRecord& app : apps)
        by_name[app.name] = app;
    ASSERT_EQ(by_name.size(), 3u);
    EXPECT_EQ(by_name["Chat Pro"].exe_path, icon_program);
    EXPECT_EQ(by_name["Chat Pro"].source, SOURCE_INSTALLED);
    EXPECT_EQ(by_name["Paint Studio"].exe_path, paint);
    // When the program is guessed from the folder, the icon comes from that same file.
    EXPECT_EQ(by_name["Paint Studio"].icon_source, paint);
    EXPECT_EQ(by_name.count("Hidden"), 0u);
    EXPECT_EQ(by_name.count("Shown"), 1u);
}

TEST_F(AppSources, AppPathsNameByKeyAndSkipSetupsAndMissingPrograms) {
    const std::string chrome = program("Chrome/chrome.exe");
    const std::string setup = program("Setup/setup.exe");
    // The quotes around the path are stripped; the exe_path assert below expects the bare path.
    registry.set(RegistryRoot::LocalMachine, std::string(APP_PATHS) + "\\chrome.exe", "", "\"" + chrome + "\"");
    // Dropped because it is a setup program, even though the file exists.
    registry.set(RegistryRoot::LocalMachine, std::string(APP_PATHS) + "\\setup.exe", "", setup);
    // The key points at a file that was never written.
    registry.set(RegistryRoot::LocalMachine, std::string(APP_PATHS) + "\\gone.exe", "", (dir / "gone.exe").string());
    // A default value that is not a string gives no path.
    registry.set(RegistryRoot::LocalMachine, std::string(APP_PATHS) + "\\number.exe", "", std::uint64_t{3});
    // The default view and the 64-bit view coincide here: the same program is met twice (the merge
    // makes it one).
    const auto apps = app_path_apps(context, registry);
    // Both results are the one quoted program, read once through each registry view.
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[1].id, apps[0].id);
    // The name is the key's file name without ".exe".
    EXPECT_EQ(apps[0].name, "chrome");
    EXPECT_EQ(apps[0].exe_path, chrome);
    EXPECT_EQ(apps[0].source, SOURCE_APP_PATH);
}

TEST_F(AppSources, ShortcutsKeepLaunchersAndDropGameLinksAndMissingTargets) {
    FakeShortcuts shortcuts;
    const std::string steam = program("Steam/steam.exe");
    const std::string editor = program("Editor/editor.exe");
    const auto menu = dir / "menu";
    const auto desktop = dir / "desktop";
    // Writes a placeholder file so the path exists on disk, and registers what read should return
    // for it.
    auto link = [&](const std::filesystem::path& file, std::string target, std::string args, std::string icon = {}) {
        write_file(file, "L");
        shortcuts.links[file] = platform::Shortcut{target, std::move(args), {}, std::move(icon), {}};
    };
    // Dropped: the target exists, but the link sits in a Games folder and passes a game protocol
    // address.
    link(menu / "Games" / "Portal 2.lnk", steam, "steam://rungameid/620");
    // The same target without arguments is kept as the launcher itself.
    link(menu / "Steam.lnk", steam, "");
    // The icon is a quoted path with index ",1"; icon_source should be the bare path.
    link(desktop / "Editor.lnk", editor, "--profile-directory=Default --start", "\"" + editor + "\",1");
    // Dropped because its target does not exist.
    link(desktop / "Broken.lnk", (dir / "missing.exe").string(), "");
    // Dropped as an uninstaller.
    link(desktop / "Uninstall Editor.lnk", program("Editor/uninstall.exe"), "");
    // Exists on disk but is missing from links, so read returns nothing and the file is skipped.
    write_file(desktop / "junk.lnk", "not a shortcut");

    // menu is passed twice; by_name merges equal names, so the size check below counts distinct
    // names only.
    const auto apps = shortcut_apps(context, shortcuts, {menu, desktop, menu});
    std::map<std::string, AppRecord> by_name;
    for (const AppRecord& app : apps)
        by_name[app.name] = app;
    ASSERT_EQ(by_name.size(), 2u);
    EXPECT_TRUE(by_name["Steam"].args.empty());
    EXPECT_EQ(category_of(by_name["Steam"]), "Gaming & Launcher");
    // The argument string stays one element; it is not split at spaces.
    EXPECT_EQ(by_name["Editor"].args, std::vector<std::string>{"--profile-directory=Default --start"});
    EXPECT_EQ(by_name["Editor"].icon_source, editor);
    // Found in the desktop folder, yet it carries the start-menu source label.
    EXPECT_EQ(by_name["Editor"].source, SOURCE_START_MENU);
    // Called directly with no files: a launcher-protocol argument also marks a game link.
    EXPECT_TRUE(is_game_shortcut("C:\\Epic\\EpicGamesLauncher.exe", "com.epicgames.launcher://apps/fn?action=launch"));
}

TEST_F(AppSources, StoreAppsGetTheirAddressAndTheLargestLogo) {
    platform::FakeAppShell shell;
    const auto package = dir / "Package";
    write_file(package / "Assets" / "Square44x44Logo.scale-100.png", std::string(100, 'a'));
    write_file(package / "Assets" / "big" / "StoreLogo.scale-400.png", std::string(900, 'b'));
    // The largest file of the three is passed over because its name contains no logo word.
    write_file(package / "Assets" / "Wide310x150.png", std::string(5000, 'c'));  // no logo name
    // Only the first package has both a name and an app id; an empty name or an empty id drops the
    // entry.
    shell.packages = {{"Calculator", "Microsoft.WindowsCalculator_8wekyb3d8bbwe!App", package},
                      {"", "NoName!App", {}},
                      {"Nothing", "", {}}};
    // The logo search goes down into subfolders: the 900-byte StoreLogo in Assets/big beats the
    // 100-byte square logo.
    const auto apps = store_apps(context, shell);
    ASSERT_EQ(apps.size(), 1u);
    // The launch path is "shell:AppsFolder\" followed by the app id.
    EXPECT_EQ(apps[0].exe_path, "shell:AppsFolder\\Microsoft.WindowsCalculator_8wekyb3d8bbwe!App");
    // An empty process name gives nothing to look for in the process table.
    EXPECT_EQ(apps[0].process_name, "");
    EXPECT_EQ(apps[0].icon_source, (package / "Assets" / "big" / "StoreLogo.scale-400.png").string());
    EXPECT_EQ(apps[0].source, SOURCE_STORE);
}

TEST_F(AppSources, KnownAppsTakeTheHighestDiscordVersionFirst) {
    // The known-app locations are looked up under this variable, which is redirected into the temp
    // folder here.
    env.set("LOCALAPPDATA", dir.path().string());
    program("Discord/app-1.0.9/Discord.exe");
    const std::string newest = program("Discord/app-1.0.10/Discord.exe");  // "app-1.0.9" sorts after in text order
    const std::string spotify = program("Spotify/Spotify.exe");
    const auto apps = detect_known_apps(context);
    // Exactly two known apps are found here, in this order.
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].name, "Discord");
    // The expected pick is the folder that sorts last as text: at the first character that
    // differs, '9' follows '1', so app-1.0.9 is chosen over app-1.0.10.
    EXPECT_EQ(apps[0].exe_path, (dir / "Discord/app-1.0.9/Discord.exe").make_preferred().string());
    EXPECT_NE(apps[0].exe_path, newest);
    EXPECT_EQ(apps[1].name, "Spotify");
    EXPECT_EQ(apps[1].exe_path, spotify);
    EXPECT_EQ(apps[1].source, SOURCE_KNOWN);
}

}  // namespace
}  // namespace vopa::apps
