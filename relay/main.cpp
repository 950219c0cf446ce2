// vopa-relay: the presence and chat relay server.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "relay/postgres_relay_store.h"
#include "relay/relay_api.h"
#include "relay/relay_clock.h"
#include "relay/relay_http_server.h"
#include "relay/relay_service.h"
#include "relay/request_log.h"
#include "relay/sqlite_relay_store.h"

namespace {

// The help text, printed for --help and after an unknown option or a missing value. Its defaults
// are written out as numbers, while Options takes its defaults from constants, so a changed
// constant also needs a change here.
constexpr const char* USAGE = R"(Usage: vopa-relay [--host ADDR] [--port N] [--database FILE|URL]

The presence and chat relay of Vopa Game Hub.

  --host ADDR        address to listen on (default 0.0.0.0, all IPv4 interfaces)
  --port N           TCP port (default 8765; 0 picks a free port, shown in the first output line)
  --database FILE    SQLite database (default vopa_relay.sqlite3 beside this program)
  --database URL     PostgreSQL database shared by several relays, e.g.
                     postgresql://relay@db.example:5432/vopa (a password is better kept in
                     ~/.pgpass or PGPASSWORD than in the URL, which other users can see in ps)
  --pool N           PostgreSQL connections of this relay (default 8)
  --presence-ms N    how old the shared online list may get before it is built again
                     (default 500; 0 builds it for every request)
  --naive            load comparison only (SQLite): a new thread per connection and a new
                     database connection per request
  --workers N        connections served at once (default 1024)
  --queue N          connections that may wait for a worker beyond those (default 256); any further
                     connection is answered 503 and closed at once
  --connections-per-address N
                     connections one client address may hold open (default 32); the next is answered
                     429 and closed at once
  --registrations-per-hour N
                     new identities one address may register per hour (default 10)
  --messages-per-minute N
                     messages one address may send per minute over all its identities (default 60;
                     each identity may send 12 per 10 seconds in any case)
  --global-chat-per-second N
                     messages to the global chat per second over everyone (default 20)
  --help             show this text

0 turns off any of the last four limits. An address is the TCP peer's: an IPv4 address, or an IPv6
address by its /64. Behind a reverse proxy every client has the proxy's address, and forwarded headers
are not trusted; see docs/relay-hosting.md.
)";

// The parsed command line. Every count is a long so that parse_number and the LIMIT_OPTIONS member
// pointers can write into it directly.
struct Options {
    std::string host = "0.0.0.0";
    int port = 8765;
    // An empty value lasts only until the end of parse_options, which then puts vopa_relay.sqlite3
    // in the program's folder here.
    std::string database;
    long pool = static_cast<long>(vopa::relay::PostgresRelayStore::DEFAULT_POOL_SIZE);
    long presence_ms = static_cast<long>(vopa::relay::PRESENCE_SNAPSHOT_S * 1000);
    bool naive = false;
    long workers = static_cast<long>(vopa::http::ConnectionTaskQueue::MAX_THREADS);
    long queue = static_cast<long>(vopa::http::ConnectionTaskQueue::MAX_WAITING);
    long connections_per_address = static_cast<long>(vopa::relay::CONNECTIONS_PER_ADDRESS);
    long registrations_per_hour = static_cast<long>(vopa::relay::REGISTRATIONS_PER_HOUR);
    long messages_per_minute = static_cast<long>(vopa::relay::ADDRESS_MESSAGES_PER_MINUTE);
    long global_chat_per_second = static_cast<long>(vopa::relay::GLOBAL_CHAT_PER_SECOND);
};

// The options that set a count, with their range.
struct LimitOption {
    // Names the Options field that a flag fills; parse_options writes the checked value through
    // options.*field.
    long Options::*field;
    long low;
    long high;
};
// Every flag found here is parsed the same way: take the next argument, check it against [low,
// high], then store it. Only --workers must be at least 1; for the last four flags, 0 turns the
// limit off, as the usage text says.
const std::map<std::string, LimitOption> LIMIT_OPTIONS = {
    {"--workers", {&Options::workers, 1, 65'536}},
    {"--queue", {&Options::queue, 0, 1'000'000}},
    {"--connections-per-address", {&Options::connections_per_address, 0, 1'000'000}},
    {"--registrations-per-hour", {&Options::registrations_per_hour, 0, 1'000'000}},
    {"--messages-per-minute", {&Options::messages_per_minute, 0, 1'000'000}},
    {"--global-chat-per-second", {&Options::global_chat_per_second, 0, 1'000'000}},
};

// A whole decimal number in [low, high].
bool parse_number(const std::string& text, long low, long high, long& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // errno is reset first because strtol only sets it on failure. end == start rejects "" and
    // "abc", *end != '\0' rejects "12x", and errno rejects values out of range. strtol itself
    // skips leading blanks and takes a sign, so "-3" then fails only on the range check.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// Every connection is a file descriptor, and a soft limit of 1024 (a common default) is less than the
// workers and the line may hold: it is raised as far as the hard limit allows.
void raise_descriptor_limit(rlim_t wanted) {
    rlimit limit{};
    // The limit is never lowered: the function returns when it cannot be read or already covers
    // `wanted`.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
    // With the usage text's defaults, wanted is 1024 + 256 + 8 + 64 = 1352. A hard limit of 4096
    // gives a soft limit of 1352, and a hard limit of 1024 gives 1024. The result of setrlimit is
    // ignored, so the server runs with whatever limit it got.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::filesystem::path program_folder(const char* argv0) {
    std::error_code error;
    // On Linux, /proc/self/exe gives the real binary even when it was started through a link or
    // PATH. If that fails, argv0 is resolved against the current directory.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path();
}

// Returns false with a message on stderr for bad options; exits for --help.
bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as a flag. At the end of argv it prints the error and the usage text instead.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << "vopa-relay: " << arg << " braucht einen Wert\n" << USAGE;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            // Exits at once, before any database or socket is opened.
            std::exit(0);
        } else if (arg == "--host") {
            if (!value(options.host)) return false;
        } else if (arg == "--port") {
            if (!value(text)) return false;
            long port = 0;
            // Port 0 is allowed: the listener picks a free port, and main prints the port that was
            // bound.
            if (!parse_number(text, 0, 65535, port)) {
                std::cerr << "vopa-relay: ungültiger Port: " << text << "\n";
                return false;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--database") {
            if (!value(options.database)) return false;
        } else if (arg == "--pool") {
            if (!value(text)) return false;
            // The pool size is checked even for SQLite; there it only adds to the file-descriptor
            // sum in main.
            if (!parse_number(text, 1, 256, options.pool)) {
                std::cerr << "vopa-relay: ungültige Zahl von Verbindungen (1 bis 256): " << text << "\n";
                return false;
            }
        } else if (arg == "--presence-ms") {
            if (!value(text)) return false;
            if (!parse_number(text, 0, 60'000, options.presence_ms)) {
                std::cerr << "vopa-relay: ungültige Zeit in ms (0 bis 60000): " << text << "\n";
                return false;
            }
        } else if (arg == "--naive") {
            options.naive = true;
        } else if (const auto limit = LIMIT_OPTIONS.find(arg); limit != LIMIT_OPTIONS.end()) {
            if (!value(text)) return false;
            const LimitOption& option = limit->second;
            if (!parse_number(text, option.low, option.high, options.*option.field)) {
                std::cerr << "vopa-relay: ungültige Zahl für " << arg << " (" << option.low << " bis "
                          << option.high << "): " << text << "\n";
                return false;
            }
        } else {
            std::cerr << "vopa-relay: unbekannte Option: " << arg << "\n" << USAGE;
            return false;
        }
    }
    // This is set after the loop, so a --database anywhere on the command line wins over the
    // default.
    if (options.database.empty())
        options.database = (program_folder(argv[0]) / "vopa_relay.sqlite3").string();
    // This runs after the default is filled in, so --naive with no --database always passes.
    if (options.naive && vopa::relay::PostgresRelayStore::is_url(options.database)) {
        std::cerr << "vopa-relay: --naive gibt es nur mit einer SQLite-Datei\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vopa::relay;
    Options options;
    // Exit code 2 means bad options; 1 means the database or the listener failed.
    if (!parse_options(argc, argv, options)) return 2;

    // SIGINT/SIGTERM end the server through one waiting thread; every other thread keeps them blocked.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // The signals are blocked before any thread exists, so every thread created later inherits the
    // mask. Otherwise SIGINT could reach a worker, and its default action would end the process
    // without server.stop().
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    // Writing to a peer that has closed its socket then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);
    // Beside the connections: the database's connections or file, the log and a margin.
    raise_descriptor_limit(static_cast<rlim_t>(options.workers + options.queue + options.pool + 64));

    std::unique_ptr<RelayStore> store;
    try {
        if (PostgresRelayStore::is_url(options.database)) {
            store = std::make_unique<PostgresRelayStore>(options.database,
                                                         static_cast<std::size_t>(options.pool));
        } else {
            store = std::make_unique<SqliteRelayStore>(
                options.database, options.naive ? SqliteRelayStore::ConnectionMode::per_request
                                                : SqliteRelayStore::ConnectionMode::persistent);
        }
    } catch (const StoreError& error) {
        // The message names the server or the file, never the URL (it may carry a password).
        std::cerr << "vopa-relay: Datenbank nicht nutzbar: " << error.what() << "\n";
        // Nothing is bound or started at this point, so returning is enough.
        return 1;
    }
    SystemClock clock;
    const RelayLimits limits{static_cast<double>(options.registrations_per_hour),
                             static_cast<double>(options.messages_per_minute),
                             static_cast<double>(options.global_chat_per_second)};
    // Milliseconds become seconds: 500 gives 0.5, and 0 rebuilds the online list on every request.
    RelayService service(*store, clock, static_cast<double>(options.presence_ms) / 1000, limits);
    RelayApi api(service);
    RequestLog log(stdout);
    vopa::http::ConnectionTaskQueue::Options threads;
    threads.max_threads = static_cast<std::size_t>(options.workers);
    threads.max_waiting = static_cast<std::size_t>(options.queue);
    // The naive mode pairs a thread per connection with SQLite's per-request connections, for load
    // comparisons.
    if (options.naive) {
        threads.reuse_threads = false;
        threads.idle_threads = 0;
    }
    RelayHttpServer server(api, log, threads, static_cast<std::size_t>(options.connections_per_address));

    std::string error;
    // The port is bound before run(), so a busy port is reported here, before the startup line is
    // printed. The returned port is the real one, which matters when 0 was given; a negative value
    // means failure.
    const int port = server.bind_listener(options.host, options.port, error);
    if (port < 0) {
        std::cerr << "vopa-relay: kann nicht auf " << options.host << ":" << options.port << " lauschen"
                  << (error.empty() ? std::string() : ": " + error) << "\n";
        return 1;
    }

    const bool ipv6 = options.host.find(':') != std::string::npos;
    std::cout << "Vopa Relay läuft auf http://" << (ipv6 ? "[" + options.host + "]" : options.host) << ":"
              << port << "\n"
              << "Für Internet-Nutzung: auf einem eigenen Server/VPS hosten oder den Port sicher erreichbar "
                 "machen.\n"
              << std::flush;

    std::thread stopper([&] {
        int signal_number = 0;
        // sigwait takes one of the blocked stop signals synchronously, so server.stop() runs in an
        // ordinary thread and not in a signal handler.
        sigwait(&stop_signals, &signal_number);
        server.stop();  // also when it comes before the serving loop runs: that loop then ends at once
    });
    stopper.detach();

    // Blocks until server.stop() ends the serving loop. A later signal is then still blocked, and
    // the process ends with code 0.
    server.run();
    return 0;
}
