// Identity, merge and ranking, categories and the record builders of the apps library.
#include <gtest/gtest.h>

#include "common/text.h"
#include "hub/apps/app_rules.h"
#include "hub/foundation/paths.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/platform.h"

namespace vopa::apps {
namespace {

class AppRules : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    platform::FakeEnvironment env;
    RecordContext context{env, *platform.crypto, "2026-01-01T10:00:00+01:00"};

    AppRecord rec(std::string name, std::string target, std::string_view source, std::string icon = {},
                  std::string process = {}) {
        AppRecord app;
        app.name = std::move(name);
        app.exe_path = target;
        app.launch_target = target;
        app.source = std::string(source);
        app.icon_source = std::move(icon);
        app.process_name = std::move(process);
        return app;
    }
    std::string sha1(const std::string& text) { return platform::hex(platform.crypto->sha1(text)); }
};

TEST_F(AppRules, DiscordFromTheKnownListAndAShortcutBecomesTheShortcutsRecordWithItsGapsFilled) {
    AppRecord known = rec("Discord", "C:\\Users\\u\\AppData\\Local\\Discord\\app-1.0.9\\Discord.exe", SOURCE_KNOWN,
                          "C:\\icons\\discord.ico", "Discord.exe");
    AppRecord shortcut = rec("Discord", "C:\\Users\\u\\AppData\\Local\\Discord\\Update.exe", SOURCE_START_MENU, "", "");
    shortcut.args = {"--processStart Discord.exe"};
    const auto merged = dedupe_apps({known, shortcut});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].source, SOURCE_START_MENU);
    EXPECT_EQ(merged[0].exe_path, shortcut.exe_path);
    EXPECT_EQ(merged[0].args, shortcut.args);
    EXPECT_EQ(merged[0].icon_source, "C:\\icons\\discord.ico");  // empty in the winner: taken from the loser
    EXPECT_EQ(merged[0].process_name, "Discord.exe");
    EXPECT_EQ(merged[0].category, "Kommunikation & Social");

    // The order of meeting does not change the winner.
    const auto reversed = dedupe_apps({shortcut, known});
    ASSERT_EQ(reversed.size(), 1u);
    EXPECT_EQ(reversed[0].source, SOURCE_START_MENU);
}

TEST_F(AppRules, ManualRecordWinsAndTakesTheDetectedLaunchTarget) {
    AppRecord manual = make_app_record(context, "Mein Tool", "/opt/tool/tool.exe");
    EXPECT_FALSE(manual.launch_target.has_value());
    AppRecord detected = rec("Mein Tool", "/opt/tool/bin/tool.exe", SOURCE_START_MENU);
    const auto merged = dedupe_apps({detected, manual});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].source, SOURCE_MANUAL);
    EXPECT_EQ(merged[0].target(), "/opt/tool/bin/tool.exe");
}

TEST_F(AppRules, EqualRankKeepsTheFirstRecordMet) {
    const auto merged = dedupe_apps({rec("Foo", "/a/foo.exe", SOURCE_INSTALLED), rec("Foo", "/b/foo.exe", SOURCE_INSTALLED)});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].exe_path, "/a/foo.exe");
}

TEST_F(AppRules, IdentityTable) {
    struct Case {
        const char* name;
        const char* target;
        const char* identity;
    };
    const Case cases[] = {
        {"Foo", "/x/foo.exe", "name|foo"},
        {"Foo x64", "/y/foo.exe", "name|foo"},
        {"Foo (64-bit)", "/z/foo.exe", "name|foo"},
        {"Foo Desktop App Version", "/z/foo.exe", "name|foo"},
        {"OBS Studio", "C:\\Program Files\\obs-studio\\bin\\64bit\\obs64.exe", "obs"},
        {"Battle.net", "/b.exe", "battlenet"},
        {"Visual Studio Code", "/code.exe", "vscode"},
        {"Microsoft Edge", "/edge.exe", "edge"},
        {"Microsoft Edge WebView2 Runtime", "/A/WebView.exe", "edgewebview|/a/webview.exe"},
        {"+++", "/Tools/X.exe", "target|/tools/x.exe"},
        {"App", "/t/app.exe", "target|/t/app.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app_identity(rec(c.name, c.target, SOURCE_INSTALLED)), c.identity) << c.name;

    EXPECT_EQ(dedupe_apps({rec("Foo", "/x/foo.exe", SOURCE_INSTALLED), rec("Foo x64", "/y/foo.exe", SOURCE_INSTALLED),
                           rec("Foo (64-bit)", "/z/foo.exe", SOURCE_INSTALLED)})
                  .size(),
              1u);
    EXPECT_EQ(dedupe_apps({rec("Microsoft Edge WebView2 Runtime", "/a/w.exe", SOURCE_INSTALLED),
                           rec("Microsoft Edge WebView2 Runtime", "/b/w.exe", SOURCE_INSTALLED)})
                  .size(),
              2u);
}

TEST_F(AppRules, CategoryTable) {
    struct Case {
        const char* name;
        const char* target;
        const char* category;
    };
    const Case cases[] = {
        {"WhatsApp", "/w.exe", "Kommunikation & Social"},
        {"Steam", "C:\\Program Files (x86)\\Steam\\steam.exe", "Gaming & Launcher"},
        {"Tool", "D:\\Steam\\steamapps\\tool.exe", "Gaming & Launcher"},  // the folder counts too
        {"VLC media player", "/vlc.exe", "Streaming & Medien"},
        {"OBS Studio", "C:\\Program Files\\obs-studio\\bin\\64bit\\obs64.exe", "Kreativ & Aufnahme"},
        {"Firefox", "/ff.exe", "Browser"},
        {"Password Safe", "/ps/pwsafe.exe", "Arbeit & Office"},  // "password" holds "word"
        {"PyCharm", "/p.exe", "Entwickler"},
        {"7-Zip", "/7z.exe", "System & Tools"},
        {"Frobnicator", "/frob.exe", "Sonstiges"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(category_of(rec(c.name, c.target, SOURCE_INSTALLED)), c.category) << c.name;
    // The stored names lead back to their place; an unknown one counts as the last.
    for (std::size_t i = 0; i < CATEGORY_COUNT; ++i)
        EXPECT_EQ(category_position(CATEGORIES[i].german), i);
    EXPECT_EQ(category_position("Other"), CATEGORY_COUNT - 1);
}

TEST_F(AppRules, DedupeSortsByCategoryThenName) {
    const auto merged = dedupe_apps({rec("zeta", "/z.exe", SOURCE_INSTALLED), rec("Firefox", "/f.exe", SOURCE_INSTALLED),
                                     rec("alpha", "/a.exe", SOURCE_INSTALLED), rec("Discord", "/d.exe", SOURCE_INSTALLED)});
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].name, "Discord");
    EXPECT_EQ(merged[1].name, "Firefox");
    EXPECT_EQ(merged[2].name, "alpha");
    EXPECT_EQ(merged[3].name, "zeta");
}

TEST_F(AppRules, RecordIds) {
    // Paths are kept in the system's normal form ("\\" on Windows).
    const std::string path = norm_path("/Opt/My App/App.exe", env);
    AppRecord built = build_record(context, "My App", "/Opt/My App/App.exe", SOURCE_START_MENU);
    EXPECT_EQ(built.id, sha1("My App|" + lower_text(path)));
    EXPECT_EQ(built.exe_path, path);
    EXPECT_EQ(built.launch_target, built.exe_path);
    EXPECT_EQ(built.process_name, "App.exe");
    EXPECT_EQ(built.icon_source, built.exe_path);
    EXPECT_EQ(built.added_at, context.now);

    AppRecord store = build_record(context, "", "shell:AppsFolder\\Microsoft.App_8wekyb!App", SOURCE_STORE);
    EXPECT_EQ(store.name, "App");
    EXPECT_EQ(store.exe_path, "shell:AppsFolder\\Microsoft.App_8wekyb!App");
    EXPECT_EQ(store.process_name, "");
    EXPECT_EQ(store.icon_source, "");
    EXPECT_TRUE(store.is_store());

    AppRecord manual = make_app_record(context, "  ", "/Opt/Tool.EXE");
    const std::string tool = lower_text(norm_path("/Opt/Tool.EXE", env));
    EXPECT_EQ(manual.id, sha1(tool));
    EXPECT_EQ(manual.name, "Tool");
    EXPECT_EQ(app_uid(manual, *platform.crypto, env), sha1("tool|" + tool));

    AppRecord long_name = build_record(context, std::string(130, 'x'), "/x.exe", SOURCE_START_MENU);
    EXPECT_EQ(long_name.name.size(), 120u);
}

TEST_F(AppRules, StoredFormKeepsKeyOrderAndLeavesOutWhatAManualRecordLacks) {
    const AppRecord manual = make_app_record(context, "Tool", "/opt/tool");
    const Json stored = to_json(manual);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "exe_path", "args", "process_name", "source", "added_at"}));
    const auto back = record_from_json(stored);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(to_json(*back), stored);
    // Wrong types read as empty; non-objects are no records.
    const auto odd = records_from_json(Json::parse(R"([1, "x", {"name": 5, "exe_path": "/a", "args": "no"}])"));
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].name, "");
    EXPECT_TRUE(odd[0].args.empty());
}

TEST_F(AppRules, ATerminalProgramKeepsItsMarkThroughTheStoredFormAndAMerge) {
    AppRecord top = rec("Top", "/usr/bin/top", SOURCE_START_MENU);
    top.terminal = true;
    const Json stored = to_json(top);
    EXPECT_EQ(stored["terminal"], true);
    EXPECT_TRUE(record_from_json(stored)->terminal);
    EXPECT_FALSE(record_from_json(Json{{"name", "Top"}, {"terminal", "yes"}})->terminal);

    // A record stored before the mark was read learns it from the scan that finds its entry again.
    const auto merged = dedupe_apps({rec("Top", "/usr/bin/top", SOURCE_START_MENU), top});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_TRUE(merged[0].terminal);
    // Another program of the same name does not pass its mark on.
    AppRecord other = top;
    other.exe_path = "/opt/top/top";
    other.launch_target = other.exe_path;
    EXPECT_FALSE(dedupe_apps({rec("Top", "/usr/bin/top", SOURCE_START_MENU), other})[0].terminal);
}

TEST_F(AppRules, IconLocationsAndUnwantedNames) {
    env.set("ICONS", "/usr/icons");
    EXPECT_EQ(clean_icon_location("\"%ICONS%/app.exe\",0", env), norm_path("/usr/icons/app.exe", env));
    EXPECT_EQ(clean_icon_location("  /a/b.ico , -12 ", env), norm_path("/a/b.ico", env));
    EXPECT_EQ(clean_icon_location("\"\"", env), "");
    for (const char* name : {"unins000.exe", "Setup.exe", "MyAppUpdater.exe", "CrashReporter.exe", "vcredist_x64.exe"})
        EXPECT_TRUE(is_unwanted_file(name)) << name;
    for (const char* name : {"Launcher.exe", "obs64.exe"})
        EXPECT_FALSE(is_unwanted_file(name)) << name;
}

}  // namespace
}  // namespace vopa::apps
