// When the launcher starts the local relay, and how it stops it again.
#include "launcher/relay_autostart.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_process_launcher.h"
#include "tests/support/temp_dir.h"

namespace vopa::launcher {
namespace {

namespace fs = std::filesystem;

// Another program listening on a loopback port (closed with the object).
class Listener {
  public:
    // Binds a TCP socket to loopback with port 0, so the system picks a free port. It then listens
    // and reads the chosen port back with getsockname.
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            // A failure is only recorded, so the test goes on and port_ may end up 0.
            ADD_FAILURE() << "no loopback listener";
        }
        port_ = ntohs(address.sin_port);
    }
    // Closing the descriptor frees the port again.
    ~Listener() { close(fd_); }
    std::uint16_t port() const { return port_; }

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// A port nothing listens on: one the system just handed out and that was closed again.
std::uint16_t free_port() {
    // The temporary Listener is destroyed at the end of this statement, which closes its socket
    // before the port number is used.
    return Listener().port();
}

// Keys are read in any letter case. With both spellings of online_enabled present, the first one's
// false is kept. A value of the wrong type falls back to its own default without affecting the
// other key. A missing file, broken JSON or a top-level array gives both defaults.
TEST(RelaySettings, AreReadLeniently) {
    test::TempDir dir;
    struct Case {
        const char* content;  // nullptr: no file
        bool online;
        const char* url;
    };
    const Case cases[] = {
        {nullptr, false, ""},
        {R"({"online_enabled": true, "relay_url": "http://localhost:8765"})", true, "http://localhost:8765"},
        {R"({"ONLINE_ENABLED": true, "Relay_Url": "http://x"})", true, "http://x"},
        {R"({"online_enabled": false, "ONLINE_ENABLED": true})", false, ""},
        {R"({"online_enabled": "yes", "relay_url": "http://x"})", false, "http://x"},
        {R"({"online_enabled": true, "relay_url": 8765})", true, ""},
        {R"({"online_enabled": true, "relay_url": )", false, ""},
        {R"([true, "http://localhost:8765"])", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content != nullptr ? c.content : "no file");
        const fs::path file = dir / "settings.json";
        // Removing the file from the previous case makes the null case really have no file.
        fs::remove(file);
        if (c.content != nullptr) test::write_file(file, c.content);
        const RelaySettings settings = read_relay_settings(file);
        EXPECT_EQ(settings.online_enabled, c.online);
        EXPECT_EQ(settings.relay_url, c.url);
    }
}

TEST(RelaySettings, OnlyPlainHttpOnLoopbackWithAPortIsLocal) {
    EXPECT_TRUE(is_local_relay("  HTTP://LOCALHOST:8765/ \t"));
    EXPECT_TRUE(is_local_relay("http://127.0.0.1:9000"));
    EXPECT_FALSE(is_local_relay("http://127.0.0.1"));
    EXPECT_FALSE(is_local_relay("https://localhost:8765"));
    EXPECT_FALSE(is_local_relay("http://relay.example.org:8765"));
    EXPECT_FALSE(is_local_relay("http://localhost.example.org:8765"));
    EXPECT_FALSE(is_local_relay(""));
}

// A relay starts only when online is on, the URL passes is_local_relay, the settings parse, and
// nothing listens on RelayStart's port. That port, not the one in the URL, is probed and passed
// on, which is why the URL with port 1 still starts.
TEST(MaybeStartRelay, StartsOnlyForALocalRelayThatDoesNotAnswerYet) {
    test::TempDir dir;
    Listener other_program;
    struct Case {
        const char* settings;
        bool port_taken;
        bool started;
    };
    const Case cases[] = {
        {R"({"online_enabled": true, "relay_url": " HTTP://LOCALHOST:8765/ "})", false, true},
        {R"({"online_enabled": true, "relay_url": "http://127.0.0.1:1"})", false, true},
        {R"({"online_enabled": true, "relay_url": "http://127.0.0.1"})", false, false},
        {R"({"online_enabled": false, "relay_url": "http://localhost:8765"})", false, false},
        {R"({"online_enabled": true, "relay_url": "https://relay.example.org"})", false, false},
        {R"({"online_enabled": true, "relay_url": "http://localhost:8765")", false, false},
        {R"({"online_enabled": true, "relay_url": "http://localhost:8765"})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings + std::string(c.port_taken ? " (port taken)" : ""));
        test::write_file(dir / "settings.json", c.settings);
        RelayStart start{dir / "settings.json", dir / "payload" / "vopa-relay", dir / "payload",
                         c.port_taken ? other_program.port() : free_port()};
        platform::FakeProcessLauncher processes;
        const auto pid = maybe_start_relay(start, processes);
        EXPECT_EQ(pid.has_value(), c.started);
        ASSERT_EQ(processes.started.size(), c.started ? 1u : 0u);
        if (!c.started) continue;
        // The relay starts from the payload folder, hidden and tied to its parent's end. It gets
        // the probed port and a database file inside that folder.
        const platform::ProcessRequest& launch = processes.started[0];
        EXPECT_EQ(launch.program, dir / "payload" / "vopa-relay");
        EXPECT_EQ(launch.working_dir, dir / "payload");
        EXPECT_TRUE(launch.hidden);
        EXPECT_TRUE(launch.end_with_parent);
        EXPECT_EQ(launch.arguments,
                  (std::vector<std::string>{"--port", std::to_string(start.port), "--database",
                                            (dir / "payload" / "vopa_relay.sqlite3").string()}));
    }
}

// When the process launcher fails, maybe_start_relay returns no pid instead of throwing.
TEST(MaybeStartRelay, AFailedStartIsSilent) {
    test::TempDir dir;
    test::write_file(dir / "settings.json", R"({"online_enabled": true, "relay_url": "http://localhost:1"})");
    platform::FakeProcessLauncher processes;
    processes.fail_starts = true;
    EXPECT_FALSE(
        maybe_start_relay({dir / "settings.json", dir / "relay", dir.path(), free_port()}, processes));
}

// stop_relay first sends a stop request for the pid. It terminates the process only if the process
// is still running after the given wait. The polite fake honours the request, so nothing is
// terminated.
TEST(StopRelay, AsksFirstAndKillsOnlyARelayThatStaysUp) {
    platform::FakeProcessLauncher polite;
    stop_relay(polite, 7, std::chrono::milliseconds(10));
    EXPECT_EQ(polite.stop_requests, std::vector<std::uint32_t>{7});
    EXPECT_TRUE(polite.terminated.empty());

    platform::FakeProcessLauncher stubborn;
    stubborn.honour_stop_requests = false;
    stop_relay(stubborn, 7, std::chrono::milliseconds(10));
    EXPECT_EQ(stubborn.terminated, std::vector<std::uint32_t>{7});
}

}  // namespace
}  // namespace vopa::launcher
