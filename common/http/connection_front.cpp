// The accepting side of a server.
#include "common/http/connection_front.h"

#include <chrono>
#include <utility>

namespace vopa::http {
namespace {

// How often the accepting thread looks at the stop flag where closing the listener does not wake it.
constexpr std::chrono::milliseconds ACCEPT_WAIT{500};

}  // namespace

ConnectionFront::ConnectionFront(Options options, Serve serve, Admit admit)
    : options_(std::move(options)), serve_(std::move(serve)), admit_(std::move(admit)) {}

ConnectionFront::~ConnectionFront() {
    stop();
    std::lock_guard lock(mutex_);
    close_socket(listener_);
}

int ConnectionFront::bind(const std::string& host, int port, std::string& error) {
    if (listener_ != NO_SOCKET) {
        error = "bound already";
        return -1;
    }
    listener_ = open_listener(host, port, options_.backlog, error);
    return listener_ == NO_SOCKET ? -1 : bound_port(listener_);
}

void ConnectionFront::run() {
    if (listener_ != NO_SOCKET && !stopping_) {
        running_ = true;
        accept_until_stopped();
        running_ = false;
    }
    std::lock_guard lock(mutex_);
    close_socket(listener_);
    listener_ = NO_SOCKET;
}

void ConnectionFront::accept_until_stopped() {
    ConnectionTaskQueue workers(options_.workers);
    while (!stopping_) {
        Peer peer;
        const SocketHandle sock = accept_connection(listener_, ACCEPT_WAIT, peer);
        if (sock == NO_SOCKET) continue;
        {
            std::lock_guard lock(mutex_);
            open_.insert(sock);
        }
        if (admit_ && !admit_(sock, peer)) {
            close_connection(sock);
            continue;
        }
        workers.enqueue([this, sock, peer = std::move(peer)] {
            serve_(sock, peer);
            close_connection(sock);
        });
    }
    if (options_.cut_connections_on_stop) {
        std::lock_guard lock(mutex_);
        for (const SocketHandle sock : open_)
            shutdown_socket(sock);
    }
    workers.shutdown();  // serves what waits in line and waits for every worker
}

void ConnectionFront::stop() {
    if (stopping_.exchange(true)) return;
    // Wakes the accepting thread at once where the system allows it; run() closes the socket.
    std::lock_guard lock(mutex_);
    if (listener_ != NO_SOCKET) shutdown_socket(listener_);
}

void ConnectionFront::close_connection(SocketHandle sock) {
    // Under the lock, so a stop that shuts the open connections down never meets a number reused
    // meanwhile.
    std::lock_guard lock(mutex_);
    open_.erase(sock);
    close_socket(sock);
}

}  // namespace vopa::http
