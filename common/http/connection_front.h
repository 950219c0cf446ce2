// The accepting side of a server: one listening socket, a thread that accepts (the caller of run()), and
// worker threads that each serve one connection, with a bounded line before them.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "common/http/connection_task_queue.h"
#include "common/http/socket_io.h"

namespace vopa::http {

class ConnectionFront {
  public:
    struct Options {
        ConnectionTaskQueue::Options workers;
        int backlog = SYSTEM_MAX_BACKLOG;
        // Whether stop() ends the connections still being served (their reads and writes fail at
        // once, so answers that stream for long end too) rather than letting them finish.
        bool cut_connections_on_stop = false;
    };
    // Serves one connection: on a worker, or on the accepting thread when every worker is busy and the
    // line is full (ConnectionTaskQueue::overflowing(); it must then answer without waiting). The front
    // closes the socket once it returns.
    using Serve = std::function<void(SocketHandle sock, const Peer& peer)>;
    // Asked on the accepting thread before a connection goes to the workers: false turns it away (the
    // answer is sent already, without waiting); the front closes it.
    using Admit = std::function<bool(SocketHandle sock, const Peer& peer)>;

    ConnectionFront(Options options, Serve serve, Admit admit = {});
    ~ConnectionFront();
    ConnectionFront(const ConnectionFront&) = delete;
    ConnectionFront& operator=(const ConnectionFront&) = delete;

    // Binds and listens on `host`:`port` (0: any free port); the port, or -1 with the reason in `error`.
    int bind(const std::string& host, int port, std::string& error);
    // Accepts connections until stop(), then waits for the connections being served. Returns at once
    // when stop() came first.
    void run();
    // Ends run() soon; from any thread, also before run() began.
    void stop();
    bool running() const { return running_; }

  private:
    void accept_until_stopped();
    void close_connection(SocketHandle sock);

    Options options_;
    Serve serve_;
    Admit admit_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> running_ = false;
    std::mutex mutex_;
    SocketHandle listener_ = NO_SOCKET;  // read by the accepting thread without the lock; changed under it
    std::set<SocketHandle> open_;        // accepted and not yet closed
};

}  // namespace vopa::http
