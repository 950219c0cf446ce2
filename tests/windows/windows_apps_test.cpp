// The app detection on the real Windows facilities: uninstall records and App Paths written by
// registry_fixtures.sh, .lnk files written and read through IShellLinkW, the shell's Apps folder.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "hub/apps/app_detection.h"
#include "hub/apps/sources/registry_apps.h"
#include "hub/apps/sources/shortcut_apps.h"
#include "hub/apps/sources/store_apps.h"
#include "hub/platform/platform.h"
#include "hub/platform/windows/shell_app_shell.h"
#include "hub/platform/windows/shell_link_shortcuts.h"
#include "tests/support/temp_dir.h"

namespace vopa::apps {
namespace {

// Runs on the real platform, with the registry prepared by the fixture script. The RecordContext
// takes a fixed timestamp.
class WindowsAppsTest : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    RecordContext context{*platform.environment, *platform.crypto, "2026-01-01T10:00:00+01:00"};

    // Builds a map keyed by app name. emplace keeps the first record when two share a name, so
    // later duplicates are dropped here and not merged.
    static std::map<std::string, AppRecord> by_name(const std::vector<AppRecord>& apps) {
        std::map<std::string, AppRecord> named;
        for (const AppRecord& app : apps)
            named.emplace(app.name, app);
        return named;
    }
    // Lowercases through unsigned char so that bytes above 127 are never passed to tolower as
    // negative values. Tests use it to compare Windows paths without regard to case.
    static std::string lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
};

// Expects Vopa Chat from the uninstall records and Vopa Tools from the 32-bit view, while Vopa
// Component gives no record. App Paths records are named after the lowercase exe, as in
// "vopachat", and vopasetup gives no record.
TEST_F(WindowsAppsTest, UninstallRecordsAndAppPathsOfTheRegistry) {
    const auto installed = by_name(uninstall_record_apps(context, *platform.registry));
    ASSERT_EQ(installed.count("Vopa Chat"), 1u);
    EXPECT_EQ(lower(installed.at("Vopa Chat").exe_path), "c:\\programs\\vopachat\\vopachat.exe");
    ASSERT_EQ(installed.count("Vopa Tools"), 1u);  // found in the 32-bit view, guessed from its folder
    EXPECT_EQ(lower(installed.at("Vopa Tools").exe_path), "c:\\programs\\vopatools\\bin\\vopatools.exe");
    EXPECT_EQ(installed.count("Vopa Component"), 0u);

    const auto paths = by_name(app_path_apps(context, *platform.registry));
    ASSERT_EQ(paths.count("vopachat"), 1u);
    EXPECT_EQ(paths.at("vopachat").source, SOURCE_APP_PATH);
    EXPECT_EQ(paths.count("vopasetup"), 0u);
}

TEST_F(WindowsAppsTest, ShortcutFilesAreReadThroughTheShellLink) {
    test::TempDir dir;
    platform::ShellLinkShortcuts shortcuts;
    const std::filesystem::path chat = "C:\\Programs\\VopaChat\\VopaChat.exe";
    const std::filesystem::path steam = "C:\\Program Files (x86)\\Steam\\steam.exe";
    // The Games folder must exist before writing into it.
    std::filesystem::create_directories(dir / "Games");  // the shell link does not make folders
    ASSERT_TRUE(shortcuts.write(dir / "Vopa Chat.lnk", {chat, "--profile-directory=Default --start", {}, {}, "Chat"}));
    ASSERT_TRUE(shortcuts.write(dir / "Games" / "Portal 2.lnk", {steam, "steam://rungameid/620", {}, {}, "Portal"}));
    ASSERT_TRUE(shortcuts.write(dir / "Steam.lnk", {steam, "", {}, {}, "Steam"}));
    // A file with the .lnk extension but no link content.
    test::write_file(dir / "Broken.lnk", "not a link");

    // Four .lnk files are written, and only two records come back, named Vopa Chat and Steam.
    const auto apps = by_name(shortcut_apps(context, shortcuts, {dir.path()}));
    ASSERT_EQ(apps.size(), 2u);
    // The shortcut's argument text stays one element and is not split at spaces.
    EXPECT_EQ(apps.at("Vopa Chat").args, std::vector<std::string>{"--profile-directory=Default --start"});
    EXPECT_EQ(lower(apps.at("Vopa Chat").exe_path), lower(chat.string()));
    // The Steam record carries no category of its own. category_of still places it under "Gaming &
    // Launcher".
    EXPECT_EQ(apps.at("Steam").category, std::nullopt);
    EXPECT_EQ(category_of(apps.at("Steam")), "Gaming & Launcher");

    // The shortcut outranks the registry's records of the same app.
    std::vector<AppRecord> all = uninstall_record_apps(context, *platform.registry);
    for (const auto& [name, app] : apps)
        all.push_back(app);
    // When the registry and start-menu records for Vopa Chat are merged, the start-menu source
    // wins.
    const auto merged = by_name(dedupe_apps(all));
    EXPECT_EQ(merged.at("Vopa Chat").source, SOURCE_START_MENU);
}

TEST_F(WindowsAppsTest, ShellAppsFolderAndShortcutFoldersAnswerWithoutFailing) {
    platform::ShellAppShell shell;
    EXPECT_FALSE(shell.shortcut_folders().empty());
    // Wine's shell may list no packaged apps; whatever it lists has an id with "!".
    for (const AppRecord& app : store_apps(context, shell))
        EXPECT_NE(app.exe_path.find('!'), std::string::npos);
    // The full detection pass also finds the registry fixture's Vopa Chat, even when the shell
    // lists nothing.
    const auto all = detect_all_installed_apps(platform, "2026-01-01T10:00:00+01:00");
    EXPECT_EQ(by_name(all).count("Vopa Chat"), 1u);
}

}  // namespace
}  // namespace vopa::apps
