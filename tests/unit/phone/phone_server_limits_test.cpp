// The phone server against clients that hold it, on loopback: heads trickled byte by byte, many
// connections from one client (by address, or by the forwarded address through the tunnel), every worker
// busy, and a stream that runs past the deadlines until the server stops. Each client address is one of
// 127/8, all of it loopback on Linux.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "hub/phone/phone_server.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "tests/support/trickler.h"
#include "tests/support/wait.h"

namespace vopa::phone {
namespace {

using namespace std::chrono_literals;

int connect_from(int port, const char* source) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

void send_text(int sock, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::send(sock, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// What arrives until the server closes the connection (`closed`) or twenty seconds pass.
std::string read_all(int sock, bool* closed = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    std::string answer;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd descriptor{sock, POLLIN, 0};
        if (::poll(&descriptor, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (closed != nullptr) *closed = true;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

int status_of(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

// Whether the server has neither answered nor closed the connection yet.
bool open_and_unanswered(int sock) {
    pollfd descriptor{sock, POLLIN, 0};
    return ::poll(&descriptor, 1, 0) == 0;
}

struct LimitsTest : ::testing::Test {
    LimitsTest() {
        access.renew();
        board.publish(std::make_shared<PhoneSnapshot>());
    }

    void start(ServerOptions options) {
        server = std::make_unique<PhoneServer>(
            handler, board, [] { return 1'700'000'000.0; }, [](PhoneAction) {}, std::move(options));
        server->start("127.0.0.1", 0);
    }

    std::string request(const std::string& line, const std::string& fields = {}) const {
        return line + "\r\nHost: 127.0.0.1:" + std::to_string(server->port()) + "\r\n" + fields;
    }

    // One whole request from `source`; the answer's status, 0 when none came.
    int exchange_from(const char* source, const std::string& fields = {}) {
        const int sock = connect_from(server->port(), source);
        if (sock < 0) return 0;
        send_text(sock, request("GET /api/ping HTTP/1.1", fields) + "\r\n");
        const int status = status_of(read_all(sock));
        ::close(sock);
        return status;
    }

    platform::OpenSslCrypto crypto;
    PhoneAccess access{crypto};
    std::atomic<bool> tunnel_running = false;
    // /api/pair/status stands for the live screen: bytes every 20 ms until a write fails; with ?probe=1
    // nothing but the question whether the phone is still there, until it is not.
    std::atomic<bool> probe_saw_leave = false;
    PhoneHandler handler{access,
                         HandlerConfig{{}, {}, [this] { return tunnel_running ? "tunnel.example" : ""; }},
                         {PhoneRoute{"GET", "/api/pair/status",
                                     [this](PhoneExchange& exchange) {
                                         exchange.response.status = 200;
                                         exchange.response.headers = {{"Content-Type", "text/plain"}};
                                         if (exchange.request.query_value("probe") == "1") {
                                             exchange.response.stream = [this](const BodyWriter& write) {
                                                 while (write(nullptr, 0))
                                                     std::this_thread::sleep_for(20ms);
                                                 probe_saw_leave = true;
                                             };
                                             return;
                                         }
                                         exchange.response.stream = [](const BodyWriter& write) {
                                             while (write("frame\n", 6))
                                                 std::this_thread::sleep_for(20ms);
                                         };
                                     },
                                     false}}};
    SnapshotBoard board;
    std::unique_ptr<PhoneServer> server;
};

// Peers that do not forward for others in these cases but 127.0.0.1, so 127.0.0.2 and 127.0.0.3 count
// by their addresses as they connect, as phones on the home network do.
bool only_first_loopback_forwards(std::string_view peer) {
    return peer == "127.0.0.1";
}

TEST_F(LimitsTest, HeldConnectionsAreBoundedWhileOthersAreServed) {
    const std::string pending_post =
        "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "CF-Connecting-IP: 203.0.113.9\r\nContent-Length: 10\r\n\r\n";
    const struct Case {
        const char* name;
        ServerOptions options;
        bool tunnel;
        int held;                // connections held open from `held_from`
        const char* held_from;   //
        std::string held_bytes;  // what each sends first (more follows byte by byte when `trickle`)
        bool trickle;
        struct Probe {
            const char* from;
            std::string fields;
            int status;  // comes sooner or later: the held ones are counted once the server read them
        };
        std::vector<Probe> probes;
        int held_end;  // what the held ones get at last; 0: nothing while they are held
    } cases[] = {
        // The deadline leaves a loaded machine room to answer the probe while the tricklers wait.
        {"trickled heads are cut, however steadily they come",
         {.head_timeout = 6s, .connections_per_client = 0},
         false,
         20,
         "127.0.0.2",
         "GET /api/ping HTTP/1.1\r\nX-Slow: ",
         true,
         {{"127.0.0.1", "", 200}},
         408},
        {"an address past its limit is turned away as it connects; other addresses are not",
         {.head_timeout = 60s, .connections_per_client = 4, .forwards_clients = only_first_loopback_forwards},
         false,
         4,
         "127.0.0.2",
         "",
         false,
         {{"127.0.0.2", "", 503}, {"127.0.0.3", "", 200}, {"127.0.0.1", "", 200}},
         0},
        {"through the tunnel each forwarded client counts, not the tunnel's own address",
         {.body_timeout = 60s, .connections_per_client = 4},
         true,
         4,
         "127.0.0.1",
         pending_post,
         false,
         {{"127.0.0.1", "CF-Connecting-IP: 203.0.113.9\r\n", 503},
          {"127.0.0.1", "CF-Connecting-IP: 198.51.100.7\r\n", 200},
          {"127.0.0.1", "", 200}},
         0},
        {"without the tunnel the forwarded address is not believed: loopback counts as one",
         {.body_timeout = 60s, .connections_per_client = 4},
         false,
         4,
         "127.0.0.1",
         pending_post,
         false,
         {{"127.0.0.1", "CF-Connecting-IP: 198.51.100.7\r\n", 503}, {"127.0.0.1", "", 503}},
         0},
        {"a full line behind busy workers is answered 503 at once",
         {.head_timeout = 60s, .workers = 2, .waiting = 2},
         false,
         4,
         "127.0.0.2",
         "GET /api/ping HTTP/1.1\r\n",
         false,
         {{"127.0.0.3", "", 503}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tunnel_running = c.tunnel;
        start(c.options);
        std::vector<int> held;
        for (int i = 0; i < c.held; ++i) {
            const int sock = connect_from(server->port(), c.held_from);
            ASSERT_GE(sock, 0);
            send_text(sock, c.held_bytes);
            held.push_back(sock);
        }
        {
            std::optional<test::Trickler> trickler;
            if (c.trickle) trickler.emplace(held);
            for (const auto& probe : c.probes) {
                int last = 0;
                EXPECT_TRUE(test::wait_until(
                    [&] { return (last = exchange_from(probe.from, probe.fields)) == probe.status; }, 20s))
                    << probe.from << " " << probe.fields << " got " << last;
            }
            // Answered while every held connection is still waiting.
            for (int sock : held)
                EXPECT_TRUE(open_and_unanswered(sock));
            if (c.held_end != 0) {
                for (int sock : held)
                    EXPECT_EQ(status_of(read_all(sock)), c.held_end);
            }
        }
        for (int sock : held)
            ::close(sock);
        server->stop();
    }
}

TEST_F(LimitsTest, AStreamOutlivesTheDeadlinesAndEndsWhenTheServerStops) {
    start({.head_timeout = 1s, .body_timeout = 1s});
    const int sock = connect_from(server->port(), "127.0.0.2");
    ASSERT_GE(sock, 0);
    send_text(sock, request("GET /api/pair/status HTTP/1.1") + "\r\n");
    std::string received;
    char buffer[4096];
    const auto began = std::chrono::steady_clock::now();
    // Frames keep coming well past both deadlines.
    while (std::chrono::steady_clock::now() - began < 3s) {
        pollfd descriptor{sock, POLLIN, 0};
        ASSERT_GT(::poll(&descriptor, 1, 10'000), 0) << "the stream stalled";
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0) << "the stream was cut: " << received.substr(0, 200);
        received.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(status_of(received), 200);
    EXPECT_EQ(received.find("Content-Length"), std::string::npos);
    EXPECT_NE(received.find("\r\n\r\nframe\n"), std::string::npos);

    // Stopping ends the running stream: its next write fails, and the connection closes.
    server->stop();
    EXPECT_FALSE(server->running());
    bool closed = false;
    read_all(sock, &closed);
    ::close(sock);
    EXPECT_TRUE(closed);
}

TEST_F(LimitsTest, AStreamDoesNotHoldItsClientsCountAndLearnsWhenThePhoneLeaves) {
    start({.connections_per_client = 1});
    const int sock = connect_from(server->port(), "127.0.0.2");
    ASSERT_GE(sock, 0);
    send_text(sock, request("GET /api/pair/status?probe=1 HTTP/1.1") + "\r\n");
    std::string head;
    char byte;
    while (!head.ends_with("\r\n\r\n") && ::recv(sock, &byte, 1, 0) == 1)
        head += byte;
    ASSERT_EQ(status_of(head), 200);
    // The one connection this client may hold is free again while its stream runs.
    EXPECT_EQ(exchange_from("127.0.0.2"), 200);
    EXPECT_FALSE(probe_saw_leave);
    ::close(sock);
    EXPECT_TRUE(test::wait_until([&] { return probe_saw_leave.load(); }, 20s));
}

}  // namespace
}  // namespace vopa::phone
