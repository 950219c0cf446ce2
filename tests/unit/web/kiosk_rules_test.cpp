// Kiosk browser discovery on both systems' rules and the two command lines.
#include <set>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_registry.h"
#include "hub/web/kiosk_browser.h"

namespace vopa::web {
namespace {

using platform::RegistryRoot;

const std::string APP_PATHS = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

TEST(KioskDiscovery, WindowsPrefersMachineChromeThenFilesInProgramFolderOrder) {
    platform::FakeEnvironment env;
    env.set("PROGRAMFILES(X86)", "C:\\Program Files (x86)");
    env.set("PROGRAMFILES", "C:\\Program Files");
    env.set("LOCALAPPDATA", "C:\\Users\\u\\AppData\\Local");
    platform::FakeRegistry registry;
    std::set<std::string> files{"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
                                "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe"};
    const FileExists exists = [&](const std::filesystem::path& file) {
        return files.contains(file.string());
    };
    EXPECT_EQ(find_windows_kiosk_browser(env, registry, exists),
              "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe");

    files.insert({"D:\\Chrome\\chrome.exe", "D:\\Edge\\msedge.exe", "C:\\Users\\u\\chrome.exe"});
    registry.set(RegistryRoot::CurrentUser, APP_PATHS + "chrome.exe", "",
                 std::string("C:\\Users\\u\\chrome.exe"));
    registry.set(RegistryRoot::LocalMachine, APP_PATHS + "msedge.exe", "",
                 std::string("\"D:\\Edge\\msedge.exe\""));
    registry.set(RegistryRoot::LocalMachine, APP_PATHS + "chrome.exe", "",
                 std::string("%CHROME_HOME%\\chrome.exe"));
    env.set("CHROME_HOME", "D:\\Chrome");
    EXPECT_EQ(find_windows_kiosk_browser(env, registry, exists), "D:\\Chrome\\chrome.exe");
    files.erase("D:\\Chrome\\chrome.exe");
    EXPECT_EQ(find_windows_kiosk_browser(env, registry, exists), "D:\\Edge\\msedge.exe");
    files.clear();
    EXPECT_EQ(find_windows_kiosk_browser(env, registry, exists), "");
}

TEST(KioskDiscovery, LinuxSearchesThePathForTheKnownBrowsers) {
    platform::FakeEnvironment env;
    env.set("PATH", "/opt/bin:/usr/bin");
    std::set<std::string> files{"/usr/bin/chromium", "/opt/bin/google-chrome"};
    const FileExists exists = [&](const std::filesystem::path& file) {
        return files.contains(file.string());
    };
    EXPECT_EQ(find_path_kiosk_browser(env, exists), "/usr/bin/chromium");
    files.erase("/usr/bin/chromium");
    EXPECT_EQ(find_path_kiosk_browser(env, exists), "/opt/bin/google-chrome");
    env.unset("PATH");
    EXPECT_EQ(find_path_kiosk_browser(env, exists), "");
}

TEST(KioskCommandLine, GenericAndGuardedSessions) {
    const std::vector<std::string> generic = kiosk_arguments({.browser = "/usr/bin/chromium",
                                                              .start_url = "https://a.example/play",
                                                              .profile = "/p/g",
                                                              .guarded = false,
                                                              .resolver_rules = "MAP x ~NOTFOUND"});
    EXPECT_EQ(generic, (std::vector<std::string>{"--kiosk", "https://a.example/play", "--user-data-dir=/p/g",
                                                 "--no-first-run", "--no-default-browser-check",
                                                 "--disable-session-crashed-bubble",
                                                 "--autoplay-policy=no-user-gesture-required"}));
    const std::vector<std::string> guarded = kiosk_arguments({.browser = "C:\\Edge\\MSEDGE.EXE",
                                                              .start_url = "https://www.crazygames.com/",
                                                              .profile = "/p/c",
                                                              .guarded = true,
                                                              .resolver_rules = "MAP x ~NOTFOUND"});
    const std::vector<std::string> tail(guarded.begin() + 7, guarded.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "--disable-notifications", "--block-new-web-contents", "--remote-debugging-port=0",
                        "--host-resolver-rules=MAP x ~NOTFOUND", "--edge-kiosk-type=fullscreen",
                        "--disable-features=msEdgeSidebarV2"}));
}

TEST(KioskCommandLine, ProfileKeys) {
    EXPECT_EQ(profile_key("user-0123abcd", "Ignored"), "user-0123abcd");
    EXPECT_EQ(profile_key("", "Space Waves: 2!"), "Space_Waves_2_");
    EXPECT_EQ(profile_key("", "../../etc"), "_etc");
    EXPECT_EQ(profile_key("", ""), "_");
}

}  // namespace
}  // namespace vopa::web
