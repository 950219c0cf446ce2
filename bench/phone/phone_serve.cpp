// The phone companion's server for load runs: a snapshot the size of a large library (500 games, 200
// web entries, a full history; a game's state changes every ten seconds), published again every
// second by a stand-in window thread that also
// measures how late its 16 ms ticks run while the server is loaded. Prints "<port> <cookie>" once it
// serves; on SIGTERM or SIGINT prints the window thread's tick figures and ends.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "hub/phone/phone_pages.h"
#include "hub/phone/phone_server.h"
#include "hub/platform/linux/openssl_crypto.h"

namespace {

using namespace vopa;
using namespace vopa::phone;

std::atomic<bool> stop_requested{false};

std::shared_ptr<PhoneSnapshot> large_snapshot(int round) {
    auto snapshot = std::make_shared<PhoneSnapshot>();
    for (int i = 0; i < 500; ++i)
        snapshot->games.push_back({std::string(40, static_cast<char>('a' + i % 26)), "Game " + std::to_string(i),
                                   i % 2 ? "Steam" : "Epic Games", (i + round) % 50 == 0});
    for (int i = 0; i < 200; ++i)
        snapshot->web_library.push_back(Json{{"id", "w" + std::to_string(i)},
                                             {"name", "Site " + std::to_string(i)},
                                             {"kind", i % 2 ? "video" : "web"},
                                             {"url", "https://site" + std::to_string(i) + ".example/"}});
    for (int i = 0; i < 120; ++i)
        snapshot->history.push_back(Json{{"title", "Game " + std::to_string(i)},
                                         {"launcher", "Steam"},
                                         {"kind", "game"},
                                         {"duration", 60 * i},
                                         {"started_at", "2026-12-01T10:00:00+01:00"},
                                         {"ended_at", "2026-12-01T11:00:00+01:00"}});
    snapshot->phone_page = render_phone_page(default_page_colours());
    return snapshot;
}

}  // namespace

int main() {
    signal(SIGTERM, [](int) { stop_requested = true; });
    signal(SIGINT, [](int) { stop_requested = true; });
    platform::OpenSslCrypto crypto;
    PhoneAccess access(crypto);
    access.renew();
    PhoneHandler handler(access, HandlerConfig{});
    SnapshotBoard board;
    board.publish(large_snapshot(0));
    PhoneServer server(handler, board, wall_clock_seconds, [](PhoneAction) {});
    int port = 0;
    for (port = 18767; port < 18867; ++port) {
        try {
            server.start("127.0.0.1", port);
            break;
        } catch (const std::exception&) {
        }
    }
    if (!server.running()) return 1;
    std::printf("%d VopaHubSession=%s\n", port, access.token().c_str());
    std::fflush(stdout);

    // The window thread: a 16 ms tick, publishing a new snapshot every second.
    using Clock = std::chrono::steady_clock;
    std::vector<double> late_ms;
    auto next = Clock::now();
    int round = 0;
    while (!stop_requested) {
        next += std::chrono::milliseconds(16);
        std::this_thread::sleep_until(next);
        const auto woke = Clock::now();
        late_ms.push_back(std::chrono::duration<double, std::milli>(woke - next).count());
        // Published every second as the hub does; a game starts or ends every ten seconds.
        if (++round % 62 == 0) board.publish(large_snapshot(round / 620));
        if (woke - next > std::chrono::milliseconds(100)) next = woke;
    }
    server.stop();
    std::sort(late_ms.begin(), late_ms.end());
    if (!late_ms.empty())
        std::fprintf(stderr, "window ticks: %zu, late p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", late_ms.size(),
                     late_ms[late_ms.size() / 2], late_ms[late_ms.size() * 99 / 100], late_ms.back());
    return 0;
}
