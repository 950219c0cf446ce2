// The packed launcher on Windows (under Wine): installation into %LOCALAPPDATA%, both .lnk shortcuts,
// the hand-over, and the Desktop download's removal, all below a folder with an apostrophe and non-ASCII
// letters in its name.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/text.h"
#include "hub/platform/launcher_platform.h"
#include "hub/platform/self_process.h"
#include "hub/platform/windows/shell_link_shortcuts.h"
#include "hub/platform/windows/windows_process_launcher.h"
#include "hub/platform/windows/windows_process_table.h"
#include "launcher/payload_archive.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"

namespace vopa::launcher {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path own_folder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

// Points the user's Desktop and start-menu folders at test folders for the test's lifetime, so nothing
// lands on the real desktop of the machine that runs Wine.
class ShellFolders {
  public:
    ShellFolders(const fs::path& desktop, const fs::path& programs) {
        RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
        for (auto& [name, path] : {std::pair{L"Desktop", desktop}, std::pair{L"Programs", programs}}) {
            wchar_t old[MAX_PATH * 2] = {};
            DWORD size = sizeof old;
            DWORD type = 0;
            if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) ==
                ERROR_SUCCESS)
                saved_.push_back({name, std::wstring(old), type});
            set(name, path.wstring(), REG_EXPAND_SZ);
            fs::create_directories(path);
        }
    }
    ~ShellFolders() {
        for (const Saved& value : saved_)
            set(value.name, value.path, value.type);
        RegCloseKey(key_);
    }

  private:
    struct Saved {
        const wchar_t* name;
        std::wstring path;
        DWORD type;
    };
    void set(const wchar_t* name, const std::wstring& path, DWORD type) {
        RegSetValueExW(key_, name, 0, type, reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = nullptr;
    std::vector<Saved> saved_;
};

class LauncherOnWindows : public testing::Test {
  protected:
    test::TempDir dir;
    const fs::path user = dir.path() / fs::path(u8"O'Neil Zoë");
    const fs::path local = user / "AppData" / "Local";
    const fs::path installed = local / "VopaGameHub" / "App" / "VopaGameHub10.exe";
    const fs::path payload = local / "VopaGameHub" / "Internal" / "2.8.0";
    const fs::path desktop = user / "Desktop";
    const fs::path programs = user / "Start Menu" / "Programs";
    const fs::path marker = user / "hub-started.txt";
    ShellFolders folders{desktop, programs};

    // The installed copy may still be ending and holding its files open: remove them once it has let go.
    void TearDown() override {
        test::wait_until(
            [&] {
                std::error_code error;
                fs::remove_all(user, error);
                return !error;
            },
            60s);
    }

    void SetUp() override {
        SetEnvironmentVariableW(L"LOCALAPPDATA", local.c_str());
        SetEnvironmentVariableW(L"APPDATA", (user / "AppData" / "Roaming").c_str());
        SetEnvironmentVariableW(L"VOPA_TEST_MARKER", marker.c_str());
    }

    // The built launcher with the test helper carried as hub and relay, written to `where`.
    fs::path packed_launcher(const fs::path& where) {
        const std::string program = test::read_file(vopa::test::bin_dir() / "vopa-launcher.exe");
        const std::string helper = test::read_file(own_folder() / "vopa_test_child.exe");
        Payload payload_files;
        payload_files.hub = "vopa-hub.exe";
        payload_files.relay = "vopa-relay.exe";
        payload_files.files = {{"vopa-hub.exe", helper, {}, true},
                               {"vopa-relay.exe", helper, {}, true},
                               {"app_icon.png", "\x89PNG icon", {}, false}};
        const auto crypto = platform::make_launcher_platform().crypto;
        test::write_file(where, program + encode_payload(program.size(), payload_files, *crypto));
        return where;
    }

    int run(const fs::path& program) {
        platform::WindowsProcessLauncher processes;
        const auto pid = processes.start({program, {}, program.parent_path(), true});
        if (!pid) return -1;
        return processes.wait(*pid, 120s).value_or(-2);
    }
};

TEST_F(LauncherOnWindows, InstallsWritesBothShortcutsAndHandsOver) {
    const fs::path download = packed_launcher(user / "Downloads" / "VopaGameHub.exe");
    ASSERT_EQ(run(download), 0);
    EXPECT_TRUE(test::wait_until([&] { return fs::exists(marker); }, 60s))
        << "the installed copy ran the hub";
    EXPECT_EQ(test::read_file(installed), test::read_file(download));
    EXPECT_TRUE(fs::exists(payload / "vopa-hub.exe"));
    EXPECT_TRUE(fs::exists(download));

    platform::ShellLinkShortcuts shortcuts;
    for (const fs::path& folder : {desktop, programs}) {
        SCOPED_TRACE(folder.string());
        const auto link = shortcuts.read(folder / "Vopa Game Hub.lnk");
        ASSERT_TRUE(link);
        EXPECT_EQ(link->target, installed);
        EXPECT_EQ(link->working_dir, installed.parent_path());
        EXPECT_EQ(link->icon, installed);
        EXPECT_EQ(link->description, "Vopa Game Hub");
    }

    // A second download installs over the first copy, once that has ended (a running program cannot be
    // replaced on Windows).
    platform::WindowsProcessTable table;
    ASSERT_TRUE(test::wait_until(
        [&] {
            for (const platform::ProcessInfo& process : table.snapshot()) {
                for (const std::string& image : process.image_names) {
                    if (iequals_ascii(image, "VopaGameHub10.exe")) return false;
                }
            }
            return true;
        },
        60s));
    fs::remove(marker);
    ASSERT_EQ(run(download), 0);
    EXPECT_TRUE(test::wait_until([&] { return fs::exists(marker); }, 60s));
}

TEST_F(LauncherOnWindows, ADownloadOnTheDesktopIsRemovedAfterTheHandOver) {
    const fs::path download = packed_launcher(desktop / "VopaGameHub.exe");
    ASSERT_EQ(run(download), 0);
    EXPECT_TRUE(test::wait_until([&] { return !fs::exists(download); }, 60s));
    EXPECT_TRUE(fs::exists(installed));
    EXPECT_TRUE(test::wait_until([&] { return fs::exists(marker); }, 60s));
}

// The relay is started this way: when the launcher ends, however it ends, the system closes the job and
// the relay goes with it.
TEST(WindowsProcessLauncher, AChildTiedToTheLauncherEndsWithIt) {
    std::optional<std::uint32_t> pid;
    {
        platform::WindowsProcessLauncher launcher;
        platform::ProcessRequest launch{own_folder() / "vopa_test_child.exe", {"sleep", "120000"}, {}, true};
        launch.end_with_parent = true;
        pid = launcher.start(launch);
        ASSERT_TRUE(pid);
        EXPECT_FALSE(platform::wait_for_process_end(*pid, 0ms));
    }
    EXPECT_TRUE(platform::wait_for_process_end(*pid, 60s));
}

}  // namespace
}  // namespace vopa::launcher
