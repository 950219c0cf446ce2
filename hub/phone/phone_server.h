// The phone companion's HTTP server on the shared connection front (common/http): binds the port, reads
// each connection's one request within deadlines, turns it into a PhoneRequest for the handler with the
// latest published snapshot, sends the answer and hands the hub operations it asked for to the window
// thread, in arrival order. Slow and numerous connections are bounded: the head and the body each have
// a total deadline, one client holds a bounded number of connections, and beyond the workers and their
// waiting line a connection is answered 503 at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "common/http/request_head.h"
#include "common/http/socket_io.h"
#include "hub/phone/phone_actions.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_state.h"

namespace vopa::http {
class ConnectionCounter;
class ConnectionFront;
}  // namespace vopa::http

namespace vopa::phone {

// Workers serving connections at once: enough for long-lived streams beside the ordinary requests.
inline constexpr std::size_t SERVER_THREADS = 64;
// Connections that may wait for a worker beyond those; any further one is answered 503 at once.
inline constexpr std::size_t WAITING_CONNECTIONS = 64;
// Connections waiting to be accepted (phones polling at once, each request on a connection of its own).
inline constexpr int LISTEN_BACKLOG = 511;
// The whole request line and header fields must arrive within this, however steadily they trickle: a
// phone on a slow mobile network sends its few hundred bytes in far less.
inline constexpr std::chrono::seconds HEAD_TIMEOUT{10};
// The same for a POST body (at most BODY_LIMIT_BYTES), counted from the end of the head.
inline constexpr std::chrono::seconds BODY_TIMEOUT{10};
// Connections one client may hold at once: a phone keeps a live stream and polls beside it, a browser
// opens up to six per server, and a few phones may share one address behind a router.
inline constexpr std::size_t CONNECTIONS_PER_CLIENT = 16;

struct ServerOptions {
    std::chrono::milliseconds head_timeout = HEAD_TIMEOUT;
    std::chrono::milliseconds body_timeout = BODY_TIMEOUT;
    std::size_t connections_per_client = CONNECTIONS_PER_CLIENT;  // 0: no limit
    std::size_t workers = SERVER_THREADS;
    std::size_t waiting = WAITING_CONNECTIONS;
    // Peers that forward other clients' requests: the tunnel tool connects from the loopback address and
    // names the client in `CF-Connecting-IP`. They are counted per client_key() once the head is read;
    // every other peer is counted by its own address as it connects.
    std::function<bool(std::string_view peer)> forwards_clients = is_loopback_address;
};

// Bytes a connection holds unsent before a write waits (TCP_NOTSENT_LOWAT, where the system has it):
// the live screen's writes then take as long as the link does, so the stream sends fewer, newer frames
// instead of queueing seconds of old ones in the socket.
inline constexpr int UNSENT_LIMIT_BYTES = 16 * 1024;

class PhoneServer {
  public:
    using ActionSink = std::function<void(PhoneAction)>;
    using Clock = std::function<double()>;

    PhoneServer(const PhoneHandler& handler, const SnapshotBoard& board, Clock clock, ActionSink actions,
                ServerOptions options = {});
    ~PhoneServer();
    PhoneServer(const PhoneServer&) = delete;
    PhoneServer& operator=(const PhoneServer&) = delete;

    // Binds `host`:`port` (0: any free port) and serves on a thread of its own; throws std::runtime_error
    // with the reason when the port cannot be bound.
    void start(const std::string& host, int port);
    // Stops serving and closes the socket, ending streams still running; does nothing when stopped.
    void stop();
    bool running() const { return front_ != nullptr; }
    int port() const { return port_; }

  private:
    // The count a connection holds for its client, given back once.
    struct CountedConnection {
        http::ConnectionCounter& counter;
        std::string key;  // "": none held
        void release();
        ~CountedConnection() { release(); }
    };

    // On the accepting thread: counts a peer by its address, or turns it away.
    bool admit(http::SocketHandle sock, const http::Peer& peer);
    void serve(http::SocketHandle sock, const http::Peer& peer);
    // Reads the one request of the connection and answers it.
    void exchange(http::SocketHandle sock, const http::Peer& peer, CountedConnection& counted);
    bool counted_as_it_connects(const http::Peer& peer) const;

    const PhoneHandler& handler_;
    const SnapshotBoard& board_;
    Clock clock_;
    ActionSink actions_;
    ServerOptions options_;
    std::unique_ptr<http::ConnectionCounter> connections_;
    std::unique_ptr<http::ConnectionFront> front_;
    std::thread thread_;
    int port_ = 0;
};

// The request the handler sees for a parsed head: HEAD as GET, the path and query parameters
// percent-decoded (`+` is a space in the query only), the header fields as sent.
PhoneRequest phone_request(const http::RequestHead& head, std::string peer, int local_port);
// `%XX` and `%uXXXX` (as UTF-8) decoded; malformed escapes stay as they are.
std::string decode_url(std::string_view text, bool plus_as_space);

// The port to use for the stored `mobile_web_port`: 0 or empty gives 8767, others are clamped to
// 1024…65535; throws std::invalid_argument for a value that is not a whole number.
int port_from_setting(const Json& value);
// Seconds since 1970.
double wall_clock_seconds();

}  // namespace vopa::phone
