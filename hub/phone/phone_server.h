// The phone companion's HTTP server on cpp-httplib: binds the port, turns each connection's request
// into a PhoneRequest for the handler with the latest published snapshot, sends the answer and hands
// the hub operations it asked for to the window thread, in arrival order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "hub/phone/phone_actions.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_state.h"

namespace httplib {
class Server;
}

namespace vopa::phone {

// Enough workers for long-lived streams beside the ordinary requests.
inline constexpr std::size_t SERVER_THREADS = 64;
// Connections waiting to be accepted (phones polling at once, each request on a connection of its own).
inline constexpr int LISTEN_BACKLOG = 511;
// Bytes a connection holds unsent before a write waits (TCP_NOTSENT_LOWAT, where the system has it):
// the live screen's writes then take as long as the link does, so the stream sends fewer, newer frames
// instead of queueing seconds of old ones in the socket.
inline constexpr int UNSENT_LIMIT_BYTES = 16 * 1024;

class PhoneServer {
  public:
    using ActionSink = std::function<void(PhoneAction)>;
    using Clock = std::function<double()>;

    PhoneServer(const PhoneHandler& handler, const SnapshotBoard& board, Clock clock, ActionSink actions);
    ~PhoneServer();
    PhoneServer(const PhoneServer&) = delete;
    PhoneServer& operator=(const PhoneServer&) = delete;

    // Binds `host`:`port` and serves on a thread of its own; throws std::runtime_error with the
    // reason when the port cannot be bound.
    void start(const std::string& host, int port);
    // Stops serving and closes the socket; does nothing when stopped.
    void stop();
    bool running() const { return server_ != nullptr; }
    int port() const { return port_; }

  private:
    const PhoneHandler& handler_;
    const SnapshotBoard& board_;
    Clock clock_;
    ActionSink actions_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// The port to use for the stored `mobile_web_port`: 0 or empty gives 8767, others are clamped to
// 1024…65535; throws std::invalid_argument for a value that is not a whole number.
int port_from_setting(const Json& value);
// The address phones reach this PC at: the interface towards the internet, else the first address of
// the host name, else "127.0.0.1".
std::string local_ipv4_address();
// Seconds since 1970.
double wall_clock_seconds();

}  // namespace vopa::phone
