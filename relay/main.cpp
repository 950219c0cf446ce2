// vopa-relay: the presence and chat relay server.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "relay/relay_api.h"
#include "relay/relay_clock.h"
#include "relay/relay_http_server.h"
#include "relay/relay_service.h"
#include "relay/request_log.h"
#include "relay/sqlite_relay_store.h"

namespace {

constexpr const char* USAGE = R"(Usage: vopa-relay [--host ADDR] [--port N] [--database FILE]

The presence and chat relay of Vopa Game Hub.

  --host ADDR      address to listen on (default 0.0.0.0, all IPv4 interfaces)
  --port N         TCP port (default 8765; 0 picks a free port, shown in the first output line)
  --database FILE  SQLite database (default vopa_relay.sqlite3 beside this program)
  --naive          load comparison only: a new thread per connection and a new database
                   connection per request
  --help           show this text
)";

struct Options {
    std::string host = "0.0.0.0";
    int port = 8765;
    std::filesystem::path database;
    bool naive = false;
};

std::filesystem::path program_folder(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path();
}

// Returns false with a message on stderr for bad options; exits for --help.
bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
            std::exit(0);
        } else if (arg == "--host") {
            if (!value(options.host)) return false;
        } else if (arg == "--port") {
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            const long port = std::strtol(text.c_str(), &end, 10);
            if (errno != 0 || end == text.c_str() || *end != '\0' || port < 0 || port > 65535) {
                std::cerr << "vopa-relay: ungültiger Port: " << text << "\n";
                return false;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--database") {
            if (!value(text)) return false;
            options.database = text;
        } else if (arg == "--naive") {
            options.naive = true;
        } else {
            std::cerr << "vopa-relay: unbekannte Option: " << arg << "\n" << USAGE;
            return false;
        }
    }
    if (options.database.empty()) options.database = program_folder(argv[0]) / "vopa_relay.sqlite3";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vopa::relay;
    Options options;
    if (!parse_options(argc, argv, options)) return 2;

    // SIGINT/SIGTERM end the server through one waiting thread; every other thread keeps them blocked.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<SqliteRelayStore> store;
    try {
        store = std::make_unique<SqliteRelayStore>(
            options.database, options.naive ? SqliteRelayStore::ConnectionMode::per_request
                                            : SqliteRelayStore::ConnectionMode::persistent);
    } catch (const StoreError& error) {
        std::cerr << "vopa-relay: Datenbank nicht nutzbar: " << error.what() << "\n";
        return 1;
    }
    SystemClock clock;
    RelayService service(*store, clock);
    RelayApi api(service);
    RequestLog log(stdout);
    ConnectionTaskQueue::Options threads;
    if (options.naive) {
        threads.reuse_threads = false;
        threads.idle_threads = 0;
    }
    RelayHttpServer server(api, log, threads);

    errno = 0;
    const int port = server.bind_listener(options.host, options.port);
    if (port < 0) {
        const int error = errno;
        std::cerr << "vopa-relay: kann nicht auf " << options.host << ":" << options.port << " lauschen"
                  << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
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
        sigwait(&stop_signals, &signal_number);
        server.stop();
    });
    stopper.detach();

    server.listen_after_bind();
    return 0;
}
