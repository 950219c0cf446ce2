// The relay's HTTP/1.0 front: the shared connection front listens and hands out connections, this class
// reads one request per connection, passes it to the RelayApi and writes the answer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "common/http/connection_counter.h"
#include "common/http/connection_front.h"
#include "common/http/reason_phrase.h"
#include "relay/relay_api.h"
#include "relay/request_log.h"

namespace vopa::relay {

inline constexpr const char* SERVER_HEADER = "VopaRelay/1.0";
// Connections one address may hold open at once; the next is answered 429 and closed.
inline constexpr std::size_t CONNECTIONS_PER_ADDRESS = 32;
// How long a connection may take for its request line and header fields, however it trickles them.
inline constexpr std::chrono::seconds HEAD_TIMEOUT{5};

// RFC 7231 date, e.g. "Sun, 06 Nov 1994 08:49:37 GMT".
std::string http_date(std::time_t when);
// A whole HTTP/1.0 answer with the relay's headers and a JSON body (`gzip`: compressed with gzip).
std::string format_response(int status, std::string_view body, std::time_t when, bool gzip = false);

class RelayHttpServer {
  public:
    // `connections_per_address` 0: no limit.
    RelayHttpServer(const RelayApi& api, RequestLog& log, http::ConnectionTaskQueue::Options threads,
                    std::size_t connections_per_address = CONNECTIONS_PER_ADDRESS);

    // Binds the listening socket (port 0: any free port); returns the port, or -1 with the reason in
    // `error` when binding fails.
    int bind_listener(const std::string& host, int port, std::string& error);
    // Serves until stop().
    void run() { front_.run(); }
    // From any thread (a signal's), also before run().
    void stop() { front_.stop(); }

  private:
    void serve(http::SocketHandle sock, const http::Peer& peer);
    void serve_connection(http::SocketHandle sock, const std::string& address);
    // Answers `status` without waiting for anything; the caller closes the socket.
    void refuse(http::SocketHandle sock, int status, std::string_view error);

    const RelayApi& api_;
    RequestLog& log_;
    http::ConnectionCounter connections_;
    // Refusals are logged as a count at most every few seconds, so a flood does not flood the log too.
    std::atomic<long long> refused_ = 0;
    std::atomic<std::int64_t> refusals_logged_at_;  // steady clock, seconds
    http::ConnectionFront front_;  // last: its workers use the members above until it is gone
};

}  // namespace vopa::relay
