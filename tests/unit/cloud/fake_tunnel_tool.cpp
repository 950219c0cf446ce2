// Stands in for the tunnel tool in tests: prints tool-like lines and, depending on the environment
// variable VOPA_FAKE_TUNNEL_MODE, a quick-tunnel address, and then stays up until it is ended.
//   (unset) / "address": the address, then waits
//   "silent":   never an address, waits
//   "exit":     ends by itself without an address
//   "hostile":  an overlong line and look-alike addresses before the real one, then waits
//   "stubborn": like "address", but ignores the polite request to end (Linux: SIGTERM)
// With VOPA_FAKE_TUNNEL_ARGS set, it first writes its arguments there, one a line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#ifndef _WIN32
#include <csignal>

#include <unistd.h>
#endif

namespace {

void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void wait_forever() {
    while (true)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* record = std::getenv("VOPA_FAKE_TUNNEL_ARGS")) {
        std::ofstream out(record);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
    }
    const char* chosen = std::getenv("VOPA_FAKE_TUNNEL_MODE");
    const std::string mode = chosen != nullptr ? chosen : "address";
#ifndef _WIN32
    if (mode == "stubborn") std::signal(SIGTERM, SIG_IGN);
#endif
    // The tool writes its log to standard error; the hub reads both streams as one.
    std::fputs("2026-12-15T10:00:00Z INF Requesting new quick Tunnel on trycloudflare.com...\n", stderr);
    std::fflush(stderr);
    if (mode == "exit") {
        say("2026-12-15T10:00:01Z ERR failed to request quick Tunnel\n");
        return 1;
    }
    if (mode == "silent") wait_forever();
    if (mode == "hostile") {
        // An address far beyond the line limit, and hosts that only look like a tunnel's.
        say(std::string(200'000, 'A') + " https://deep-inside.trycloudflare.com\n");
        say("INF |  https://evil.trycloudflare.com.example.net  |\n");
        say("INF |  https://two.labels.trycloudflare.com  |\n");
    }
    say("2026-12-15T10:00:00Z INF |  https://quiet-lake-1234.trycloudflare.com  |\n");
    wait_forever();
}
