// The launcher's folders from the environment, its path comparison and the removal request's guard.
#include <gtest/gtest.h>

#include "hub/platform/fake/fake_environment.h"
#include "launcher/install_paths.h"
#include "launcher/self_install.h"

namespace vopa::launcher {
namespace {

using platform::FakeEnvironment;

// local_base comes from LOCALAPPDATA, else from APPDATA, else from the fallback, each with the app
// folder name added; blank text counts as unset. roaming_base comes from APPDATA, else from the
// roaming argument. The installed executable goes under App, the payload under Internal/2.8.0 and
// the settings under roaming_base.
TEST(InstallPaths, TakeLocalAppDataThenAppDataThenTheFallback) {
    struct Case {
        const char* local;
        const char* roaming;
        fs::path local_base;
        fs::path roaming_base;
    };
    const fs::path fallback = "/home/ann/.local/share";
    const Case cases[] = {
        {"/l", "/r", "/l/VopaGameHub", "/r/VopaGameHub"},
        {"", "/r", "/r/VopaGameHub", "/r/VopaGameHub"},
        {"  ", "", fallback / "VopaGameHub", "/home/ann/.roaming/VopaGameHub"},
        {nullptr, nullptr, fallback / "VopaGameHub", "/home/ann/.roaming/VopaGameHub"},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        // A null entry means the variable is not set at all, which differs from setting it to
        // empty text.
        if (c.local != nullptr) env.set("LOCALAPPDATA", c.local);
        if (c.roaming != nullptr) env.set("APPDATA", c.roaming);
        // The last argument names only the executable inside App; the folder name added to each
        // base does not come from it.
        const InstallPaths paths = InstallPaths::from(env, fallback, "/home/ann/.roaming", "VopaGameHub10");
        SCOPED_TRACE(c.local_base.string());
        EXPECT_EQ(paths.local_base, c.local_base);
        EXPECT_EQ(paths.roaming_base, c.roaming_base);
        EXPECT_EQ(paths.installed_exe, c.local_base / "App" / "VopaGameHub10");
        EXPECT_EQ(paths.payload_folder, c.local_base / "Internal" / "2.8.0");
        EXPECT_EQ(paths.settings_file, c.roaming_base / "settings.json");
    }
    // Windows: without APPDATA the hub's settings are looked for under the local base.
    FakeEnvironment env{{"LOCALAPPDATA", "/l"}};
    // With no APPDATA and an empty roaming argument, settings_file falls back to local_base.
    EXPECT_EQ(InstallPaths::from(env, "/h", "", "x.exe").settings_file,
              fs::path("/l/VopaGameHub/settings.json"));
}

// same_path first cleans both paths: doubled separators, "." and ".." steps and a trailing slash.
// It then compares them exactly or without letter case. The case-free comparison covers non-ASCII
// letters too, as in Ä against ä.
TEST(SamePath, ComparesCleanedPathsWithOrWithoutLetterCase) {
    struct Case {
        const char* a;
        const char* b;
        bool case_insensitive;
        bool same;
    };
    const Case cases[] = {
        {"/Users/Ann/AppData/App/x.exe", "/users/ann/appdata/app/X.EXE", true, true},
        {"/Users/Ann/AppData/App/x.exe", "/users/ann/appdata/app/X.EXE", false, false},
        {"/Users/Ann//AppData/./Tmp/../App/x.exe", "/Users/Ann/AppData/App/x.exe", false, true},
        {"/Users/Ann/App/", "/Users/Ann/App", false, true},
        {"/Users/ÄNNE/App", "/Users/änne/app", true, true},
        {"/Users/Ann/App/x.exe", "/Users/Ann/App/y.exe", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        // path_from_utf8 turns the umlaut cases into the same path on every host.
        EXPECT_EQ(same_path(path_from_utf8(c.a), path_from_utf8(c.b), c.case_insensitive), c.same);
    }
}

TEST(RemovalRequest, IsHonouredOnlyForAFileDirectlyOnTheDesktop) {
    InstallContext context;
    context.desktop = "/home/ann/Desktop";
    context.paths.installed_exe = "/home/ann/.local/share/VopaGameHub/App/VopaGameHub10";
    auto request = [&](std::vector<std::string> args) { return removal_request(context, args); };

    auto honoured =
        request({"--installed", "--remove-after-exit", "42", "/home/ann/Desktop/VopaGameHub.exe"});
    ASSERT_TRUE(honoured);
    EXPECT_EQ(honoured->pid, 42u);
    EXPECT_EQ(honoured->file, fs::path("/home/ann/Desktop/VopaGameHub.exe"));

    EXPECT_FALSE(request({"--installed", "--remove-after-exit", "42", "/home/ann/Documents/notes.txt"}));
    EXPECT_FALSE(request({"--installed", "--remove-after-exit", "42", "/home/ann/Desktop/Sub/x"}));
    EXPECT_FALSE(request({"--installed", "--remove-after-exit", "many", "/home/ann/Desktop/x"}));
    EXPECT_FALSE(request({"--installed", "--remove-after-exit", "42"}));
    EXPECT_FALSE(request({"--installed"}));
    // Moving the desktop onto the installed executable's folder isolates the last rule, since that
    // file would now pass the desktop check. The request also lacks --installed.
    context.desktop = context.paths.installed_exe.parent_path();
    EXPECT_FALSE(request({"--remove-after-exit", "42", context.paths.installed_exe.string()}))
        << "the installed copy is never deleted";
}

}  // namespace
}  // namespace vopa::launcher
