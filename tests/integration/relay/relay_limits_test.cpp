// The real relay against clients that hold it: many connections from one address, heads trickled byte by
// byte, every worker busy, and identities registered in bulk behind forged forwarding headers. Each client
// address is an address of its own in 127/8.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/integration/relay/relay_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trickler.h"

namespace vopa::test {
namespace {

// Asks again every few milliseconds until `condition` holds or twenty seconds have passed.
bool comes_true(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

HttpReply health_from(int port, const char* source) {
    return http_exchange(port, "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", source);
}

TEST(RelayLimits, OneAddressHoldsAtMostItsConnectionsAndTrickledHeadsAreCut) {
    TempDir dir;
    RelayProcess relay(dir / "relay.sqlite3");
    constexpr int LIMIT = 32;
    constexpr int EXTRA = 8;
    std::vector<int> socks;
    for (int i = 0; i < LIMIT + EXTRA; ++i) {
        const int sock = connect_loopback(relay.port(), "127.0.0.2");
        ASSERT_GE(sock, 0);
        send_all(sock, "GET /health HTTP/1.1\r\nX-Slow: ");
        socks.push_back(sock);
    }
    {
        Trickler trickler(socks);
        // Another address is served meanwhile.
        EXPECT_EQ(health_from(relay.port(), "127.0.0.3").status, 200);

        // The ones past the limit are turned away at once; the others keep trickling until the relay
        // cuts them off for their unfinished head, however steadily bytes arrive.
        int refused = 0;
        int cut = 0;
        for (int sock : socks) {
            const HttpReply reply = read_reply(sock, std::chrono::seconds(60));
            if (reply.status == 429) {
                ++refused;
                EXPECT_EQ(reply.json(), Json::parse(R"({"ok": false, "error": "too many connections"})"));
            } else {
                EXPECT_EQ(reply.status, 408) << reply.raw;
                ++cut;
            }
        }
        EXPECT_EQ(refused, EXTRA);
        EXPECT_EQ(cut, LIMIT);
    }
    for (int sock : socks)
        ::close(sock);
    EXPECT_TRUE(relay.process().wait_for_line([](const std::string& line) {
        return line.find("] connections turned away: ") != std::string::npos;
    }));
    // Once they are gone, the address gets its connections back.
    EXPECT_TRUE(comes_true([&] { return health_from(relay.port(), "127.0.0.2").status == 200; }));
}

TEST(RelayLimits, AFullLineOfWaitingConnectionsIsAnswered503) {
    TempDir dir;
    RelayProcess relay(dir / "relay.sqlite3", {"--workers", "2", "--queue", "2"});
    // Two connections hold the workers, two wait in line.
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        const int sock = connect_loopback(relay.port());
        ASSERT_GE(sock, 0);
        send_all(sock, "GET /health HTTP/1.1\r\n");
        held.push_back(sock);
    }
    const HttpReply busy = health_from(relay.port(), nullptr);
    EXPECT_EQ(busy.status_line, "HTTP/1.0 503 Service Unavailable");
    EXPECT_EQ(busy.json(), Json::parse(R"({"ok": false, "error": "busy"})"));
    // Closing ends their heads; the relay answers them and takes new connections again.
    for (int sock : held)
        ::shutdown(sock, SHUT_WR);
    for (int sock : held) {
        EXPECT_EQ(read_reply(sock).status, 200);
        ::close(sock);
    }
    EXPECT_TRUE(comes_true([&] { return health_from(relay.port(), nullptr).status == 200; }));
}

TEST(RelayLimits, RegistrationsCountThePeerAddressNotForwardingHeaders) {
    TempDir dir;
    RelayProcess relay(dir / "relay.sqlite3");
    const auto join_from = [&](const char* source, const std::string& id, int forged) {
        const std::string forwarded = "X-Forwarded-For: 198.51.100." + std::to_string(forged) +
                                      "\r\nX-Real-IP: 198.51.100." + std::to_string(forged) + "\r\n";
        return http_exchange(relay.port(), post_request("/heartbeat", "{}", id, "token-" + id, forwarded),
                             source);
    };
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(join_from("127.0.0.2", "a" + std::to_string(i), i).status, 200) << i;
    const HttpReply refused = join_from("127.0.0.2", "x", 99);
    EXPECT_EQ(refused.status_line, "HTTP/1.0 429 Too Many Requests");
    EXPECT_EQ(refused.json().at("error"), "rate limit");
    EXPECT_EQ(join_from("127.0.0.2", "a0", 98).status, 200);  // a known identity goes on
    EXPECT_EQ(join_from("127.0.0.3", "x", 97).status, 200);
}

}  // namespace
}  // namespace vopa::test
