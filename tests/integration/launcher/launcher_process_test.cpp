// The packed launcher as a program in a temporary home: first start from a download, later starts,
// removal from the Desktop, install failures, a damaged payload, the hub's exit code and the local relay.
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "hub/platform/linux/desktop_entry_shortcuts.h"
#include "hub/platform/tcp_probe.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"

namespace vopa::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string BIN = vopa::test::bin_dir().string();

// Free loopback port: bound by the system, then released (the relay takes it over).
std::uint16_t free_port() {
    // The address is zero-initialised, so port 0 asks the system to pick a free loopback port.
    // getsockname reads back the port it chose, and the socket is closed so the relay can bind
    // that port.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

class LauncherProcess : public testing::Test {
  protected:
    // One packed launcher for the whole suite: the test hub as "vopa-hub", the real relay, an icon.
    static void SetUpTestSuite() {
        // One TempDir on the heap holds the packed launcher for every test in the suite. It is
        // deleted in TearDownTestSuite.
        packing_ = new TempDir;
        // The launcher test hub is packed under the name vopa-hub, so the launcher runs it as the
        // hub.
        fs::copy_file(vopa::test::test_bin_dir() / "vopa_launcher_test_hub", *packing_ / "vopa-hub");
        write_file(*packing_ / "app_icon.png", "\x89PNG icon");
        // vopa-launcher-pack joins the launcher, hub, relay and the added icon into the single
        // file "packed"; the tests download copies of that file.
        auto pack = ChildProcess::start(
            BIN + "/vopa-launcher-pack",
            {"--launcher", BIN + "/vopa-launcher", "--hub", (*packing_ / "vopa-hub").string(), "--relay",
             BIN + "/vopa-relay", "--add", (*packing_ / "app_icon.png").string(), "--out",
             (*packing_ / "packed").string()},
            {}, true);
        std::string output;
        ASSERT_EQ(pack.finish(&output), 0) << output;
    }
    static void TearDownTestSuite() {
        delete packing_;
        packing_ = nullptr;
    }
    static fs::path packed() { return *packing_ / "packed"; }

    TempDir dir;
    const fs::path home = dir / "home";
    const fs::path desktop = home / "Desktop";
    const fs::path local_base = home / ".local/share/VopaGameHub";
    // The installed copy lives under App and the payload it writes under Internal/2.8.0, both
    // below the XDG data folder.
    const fs::path installed = local_base / "App/VopaGameHub10";
    const fs::path payload = local_base / "Internal/2.8.0";
    const fs::path marker = dir / "hub-started";
    // The Windows folders and the desktop session variables are emptied, so the launcher uses only
    // HOME and the XDG paths. Each test gets its own relay port.
    std::map<std::string, std::string> env{{"HOME", home.string()},
                                           {"XDG_DATA_HOME", (home / ".local/share").string()},
                                           {"XDG_DESKTOP_DIR", desktop.string()},
                                           {"LOCALAPPDATA", ""},
                                           {"APPDATA", ""},
                                           {"DISPLAY", ""},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"DBUS_SESSION_BUS_ADDRESS", ""},
                                           {"VOPA_TEST_HUB_MARKER", marker.string()},
                                           {"VOPA_LOCAL_RELAY_PORT", std::to_string(free_port())}};

    // A copy of the packed launcher at `where`, as a browser would leave it.
    fs::path download_to(const fs::path& where) {
        fs::create_directories(where.parent_path());
        fs::copy_file(packed(), where);
        // owner_all gives the owner read, write and execute rights, so the copy can be run.
        fs::permissions(where, fs::perms::owner_all);
        return where;
    }

    // Runs the program to its end (hand-over included: the installed copy inherits the output) and answers
    // its exit code, with standard output and error in `output`.
    int start(const fs::path& program, std::string* output = nullptr) {
        return ChildProcess::start(program.string(), {}, env, true).finish(output);
    }

    int hub_starts() {
        std::string text = read_file(marker);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    std::uint16_t relay_port() { return static_cast<std::uint16_t>(std::stoi(env["VOPA_LOCAL_RELAY_PORT"])); }
    // The relay counts as answering if a TCP connection to it on loopback is accepted within 350
    // ms.
    bool relay_answers() { return platform::tcp_accepts("127.0.0.1", relay_port(), 350ms); }

  private:
    static inline TempDir* packing_ = nullptr;
};

TEST_F(LauncherProcess, FirstStartFromADownloadInstallsWritesShortcutsAndRunsTheHub) {
    const fs::path download = download_to(home / "Downloads/VopaGameHub");
    std::string output;
    ASSERT_EQ(start(download, &output), 0) << output;

    // The installed copy is byte for byte the packed launcher.
    EXPECT_EQ(read_file(installed), read_file(packed()));
    platform::DesktopEntryShortcuts shortcuts;
    for (const fs::path& entry :
         {desktop / "vopa-game-hub.desktop", home / ".local/share/applications/vopa-game-hub.desktop"}) {
        SCOPED_TRACE(entry.string());
        const auto shortcut = shortcuts.read(entry);
        ASSERT_TRUE(shortcut);
        EXPECT_EQ(shortcut->target, installed);
        EXPECT_EQ(shortcut->working_dir, installed.parent_path());
        EXPECT_EQ(shortcut->icon, payload / "app_icon.png");
        EXPECT_EQ(shortcut->description, "Vopa Game Hub");
        // Each shortcut file must be executable by its owner.
        EXPECT_NE(fs::status(entry).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
    // The installed copy wrote the payload and ran the hub in the payload folder.
    EXPECT_EQ(read_file(marker), payload.string() + "\n");
    EXPECT_EQ(read_file(payload / "app_icon.png"), "\x89PNG icon");
    EXPECT_EQ(read_file(payload / "vopa-relay"), read_file(BIN + "/vopa-relay"));
    EXPECT_TRUE(fs::exists(download)) << "a download outside the Desktop stays";
}

TEST_F(LauncherProcess, ALaterStartRewritesOnlyWhatChanged) {
    ASSERT_EQ(start(download_to(home / "Downloads/VopaGameHub")), 0);
    // All three payload files are backdated 400 days. The icon is then given different content and
    // backdated again, so it differs from the packed icon only in content, not in time.
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const char* name : {"vopa-hub", "vopa-relay", "app_icon.png"})
        fs::last_write_time(payload / name, old_time);
    write_file(payload / "app_icon.png", "\x89PNG icoN");
    fs::last_write_time(payload / "app_icon.png", old_time);
    fs::remove(desktop / "vopa-game-hub.desktop");

    std::string output;
    ASSERT_EQ(start(installed, &output), 0) << output;
    // Two hub starts: the first install and this start of the installed copy.
    EXPECT_EQ(hub_starts(), 2);
    // The unchanged hub and relay keep the old time, so they were not rewritten, while the changed
    // icon is restored to the packed bytes.
    EXPECT_EQ(fs::last_write_time(payload / "vopa-hub"), old_time);
    EXPECT_EQ(fs::last_write_time(payload / "vopa-relay"), old_time);
    EXPECT_EQ(read_file(payload / "app_icon.png"), "\x89PNG icon");
    EXPECT_TRUE(fs::exists(desktop / "vopa-game-hub.desktop")) << "every start rewrites the shortcuts";
}

TEST_F(LauncherProcess, ADownloadOnTheDesktopIsRemovedOnceItHasExited) {
    const fs::path download = download_to(desktop / "VopaGameHub-Setup");
    std::string output;
    ASSERT_EQ(start(download, &output), 0) << output;
    // The Desktop download is removed only after it has exited, so the test polls for up to 30
    // seconds.
    EXPECT_TRUE(wait_until([&] { return !fs::exists(download); }, 30s));
    EXPECT_TRUE(fs::exists(installed));
    EXPECT_TRUE(fs::exists(desktop / "vopa-game-hub.desktop"));
}

TEST_F(LauncherProcess, AnUnusableInstallFolderIsReportedWithExitCodeOne) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"the installed file held by a folder", [&] { fs::create_directories(installed / "held"); }},
        {"the App folder is a file", [&] { write_file(installed.parent_path(), "not a folder"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty home, so nothing from the previous case remains.
        fs::remove_all(home);
        c.prepare();
        std::string output;
        EXPECT_EQ(start(download_to(home / "Downloads/VopaGameHub"), &output), 1);
        EXPECT_NE(output.find("Vopa Game Hub konnte nicht gestartet werden.\n\n"
                              "App konnte nicht unter LocalAppData eingerichtet werden: "),
                  std::string::npos)
            << output;
        // A failed install leaves no .new file beside the installed path, and the hub was never
        // started (no marker).
        EXPECT_FALSE(fs::exists(installed.string() + ".new"));
        EXPECT_FALSE(fs::exists(marker));
    }
}

TEST_F(LauncherProcess, ADamagedPayloadIsRefusedBeforeAnythingIsWritten) {
    const fs::path download = download_to(home / "Downloads/VopaGameHub");
    std::string bytes = read_file(download);
    // The byte 100 past the launcher's own size lies in the data packed after it, inside the
    // carried hub. Flipping one bit there damages the payload.
    bytes[fs::file_size(BIN + "/vopa-launcher") + 100] ^= 1;  // inside the carried hub
    write_file(download, bytes);
    std::string output;
    EXPECT_EQ(start(download, &output), 1);
    EXPECT_NE(output.find("beschädigt"), std::string::npos) << output;
    // The refusal comes before the data folder or a shortcut is created.
    EXPECT_FALSE(fs::exists(local_base));
    EXPECT_FALSE(fs::exists(desktop / "vopa-game-hub.desktop"));
}

TEST_F(LauncherProcess, AHubThatFailsBecomesTheLaunchersError) {
    // The hub is made to exit with 3.
    env["VOPA_TEST_HUB_EXIT"] = "3";
    std::string output;
    // The download hands over to the installed copy, so its own exit is 0, yet the hub's failure
    // still shows in the shared output.
    EXPECT_EQ(start(download_to(home / "Downloads/VopaGameHub"), &output), 0)
        << "the hand-over itself succeeds";
    EXPECT_NE(output.find("Vopa Game Hub konnte nicht gestartet werden.\n\nexit status 3"), std::string::npos)
        << output;
    std::string again;
    // Started directly, the installed copy reports the hub's failure with exit code 1.
    EXPECT_EQ(start(installed, &again), 1);
    EXPECT_NE(again.find("exit status 3"), std::string::npos) << again;
}

class LauncherRelay : public LauncherProcess {
  protected:
    void SetUp() override {
        // One start installs everything; the settings then turn online mode on. The hold file
        // keeps the hub running until close_hub writes it.
        ASSERT_EQ(start(download_to(home / "Downloads/VopaGameHub")), 0);
        write_file(home / ".local/share/VopaGameHub/settings.json",
                   R"({"online_enabled": true, "relay_url": "http://localhost:8765"})");
        env["VOPA_TEST_HUB_HOLD"] = (dir / "close-hub").string();
    }
    void close_hub() { write_file(dir / "close-hub", "close"); }
};

TEST_F(LauncherRelay, RunsWhileTheHubRunsAndEndsWithIt) {
    auto launcher = ChildProcess::start(installed.string(), {}, env, true);
    // The relay comes up while the hub is held open.
    ASSERT_TRUE(wait_until([&] { return relay_answers(); }, 30s));
    close_hub();
    std::string output;
    EXPECT_EQ(launcher.finish(&output), 0) << output;
    // Once the launcher has ended, the relay no longer accepts connections, and its database file
    // is left in the payload folder.
    EXPECT_FALSE(relay_answers());
    EXPECT_TRUE(fs::exists(payload / "vopa_relay.sqlite3"));
}

TEST_F(LauncherRelay, EndsWhenTheLauncherIsKilled) {
    auto launcher = ChildProcess::start(installed.string(), {}, env, true);
    ASSERT_TRUE(wait_until([&] { return relay_answers(); }, 30s));
    // SIGKILL gives the launcher no chance to stop the relay itself, yet the relay must still stop
    // within 30 seconds.
    kill(launcher.pid, SIGKILL);
    EXPECT_TRUE(wait_until([&] { return !relay_answers(); }, 30s));
    // Releases the held hub and reaps the killed launcher.
    close_hub();
    launcher.finish();
}

}  // namespace
}  // namespace vopa::test
