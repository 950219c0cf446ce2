// Runs the real vopa-relay on a free loopback port and talks raw HTTP to it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/json.h"
#include "tests/support/test_paths.h"

// The test process's environment, handed unchanged to the spawned relay.
extern char** environ;

namespace vopa::test {

// The relay executable is expected next to the test binaries in bin_dir().
inline std::string relay_binary() {
    return (vopa::test::bin_dir() / "vopa-relay").string();
}

// A child process whose standard output and error are collected line by line.
class ChildProcess {
  public:
    // args[0] is the program path, used as given since posix_spawn does no PATH search; stdout and
    // stderr of the child both go to one pipe read by a background thread.
    explicit ChildProcess(std::vector<std::string> args) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
        // The child closes the read end so it holds only the write end.
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        std::vector<char*> argv;
        // argv points into the strings of `args`, which live until the constructor returns, past
        // the spawn.
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_fds[1]);
        if (rc != 0) {
            ::close(pipe_fds[0]);
            throw std::runtime_error("cannot start " + args[0]);
        }
        // The reader thread owns the read end and closes it at end of file.
        reader_ = std::thread([this, fd = pipe_fds[0]] { read_output(fd); });
    }
    // A child never waited for is killed and reaped first; joining the reader then returns once
    // the pipe reaches end of file.
    ~ChildProcess() {
        if (!exit_code_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (reader_.joinable()) reader_.join();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The exit status (or 128 + signal).
    int wait() {
        // The status is cached, so a later call, such as the destructor's after a test already
        // waited, returns it without reaping twice.
        if (exit_code_) return *exit_code_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // exit(3) gives 3; a death by SIGKILL gives 128 + 9 = 137.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return *exit_code_;
    }
    // Only sends the signal; reaping is left to wait().
    void signal(int number) { ::kill(pid_, number); }

    // Returns a copy taken under the lock, so callers read it while the reader keeps appending.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Joins the reader first, so this returns only after the output pipe has closed, then appends
    // any last text without a newline.
    std::string all_output() {
        if (reader_.joinable()) reader_.join();
        std::string text;
        for (const auto& line : lines())
            text += line + "\n";
        return text + partial_;
    }
    // Waits until a line satisfies `match`; returns it.
    std::optional<std::string> wait_for_line(const std::function<bool(const std::string&)>& match,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        // Rechecks every collected line on each notification; the wait also ends when output has
        // closed, and on timeout or close without a match the result is empty.
        std::unique_lock lock(mutex_);
        std::optional<std::string> found;
        changed_.wait_for(lock, timeout, [&] {
            for (const auto& line : lines_) {
                if (match(line)) {
                    found = line;
                    return true;
                }
            }
            return closed_;
        });
        return found;
    }

  private:
    void read_output(int fd) {
        char chunk[4096];
        while (true) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) break;
            std::lock_guard lock(mutex_);
            partial_.append(chunk, static_cast<std::size_t>(n));
            // Moves each complete line out of `partial_` and keeps the trailing fragment for the
            // next chunk: chunks "ab\nc" then "d\n" give lines "ab" and "cd".
            for (std::size_t end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
                lines_.push_back(partial_.substr(0, end));
                partial_.erase(0, end + 1);
            }
            changed_.notify_all();
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        // Lets waiters stop once no more lines can arrive.
        closed_ = true;
        changed_.notify_all();
    }

    pid_t pid_ = -1;
    std::optional<int> exit_code_;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::string partial_;
    bool closed_ = false;
};

// The relay on 127.0.0.1 with a port of its own choosing.
class RelayProcess {
  public:
    // `database`: a file path or a PostgreSQL URL.
    explicit RelayProcess(const std::string& database, std::vector<std::string> extra = {})
        : child_(make_args(database, std::move(extra))) {
        // The relay is started on port 0 and announces the port it chose; the text after the last
        // colon of its first "Vopa Relay" line is parsed, so a line ending in ":41235" gives
        // 41235.
        const auto first =
            child_.wait_for_line([](const std::string& line) { return line.starts_with("Vopa Relay"); });
        // Throwing here still destroys `child_`, which kills and reaps the relay; the message
        // carries everything it printed.
        if (!first) throw std::runtime_error("relay did not start: " + child_.all_output());
        port_ = std::stoi(first->substr(first->rfind(':') + 1));
    }
    ~RelayProcess() {
        // SIGTERM asks the relay to shut down, and wait blocks until it has exited.
        child_.signal(SIGTERM);
        child_.wait();
    }

    int port() const { return port_; }
    ChildProcess& process() { return child_; }

  private:
    // The database and the fixed host and port come first; `extra` options are appended after
    // them.
    static std::vector<std::string> make_args(const std::string& database, std::vector<std::string> extra) {
        std::vector<std::string> args = {relay_binary(), "--host", "127.0.0.1", "--port", "0",
                                         "--database",   database};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    ChildProcess child_;
    int port_ = 0;
};

struct HttpReply {
    bool answered = false;  // false: the connection closed without a single byte
    // Everything received, kept even when no head could be parsed.
    std::string raw;
    std::string status_line;
    // Stays 0 when no status line was parsed.
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // First header whose name matches exactly, case included; empty when absent.
    std::string header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key == name) return value;
        }
        return {};
    }
    Json json() const { return Json::parse(body); }
};

// Relay options for tests that play many hubs through the one loopback address: the rates per address
// and the global chat rate are off, the connection limits stay.
inline const std::vector<std::string> WITHOUT_RATE_LIMITS = {
    "--registrations-per-hour", "0", "--messages-per-minute", "0", "--global-chat-per-second", "0"};

// A connection to the relay; `source` picks the client's own address, any of 127/8 (all of it is
// loopback on Linux), so a test can play clients of different addresses.
inline int connect_loopback(int port, const char* source = nullptr) {
    // Binding to `source` before connecting sets the client address the relay sees; a source that
    // does not parse or cannot be bound gives -1.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (source != nullptr) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, source, &local.sin_addr) != 1 ||
            ::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(sock);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

inline bool send_all(int sock, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of raising
        // SIGPIPE in the test process, which the crash tests rely on while the relay is killed.
        const ssize_t n = ::send(sock, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads until the server closes; splits the answer into status, headers and body.
inline HttpReply read_reply(int sock, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    // The deadline covers the whole reply, not each read; on timeout whatever arrived so far is
    // kept.
    HttpReply reply;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char chunk[16384];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd descriptor{sock, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = ::recv(sock, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        reply.raw.append(chunk, static_cast<std::size_t>(n));
    }
    reply.answered = !reply.raw.empty();
    const std::size_t head_end = reply.raw.find("\r\n\r\n");
    // Without a blank line ending the head only `raw` and `answered` are set and `status` stays 0.
    if (head_end == std::string::npos) return reply;
    std::string head = reply.raw.substr(0, head_end);
    reply.body = reply.raw.substr(head_end + 4);
    std::size_t line_end = head.find("\r\n");
    reply.status_line = head.substr(0, line_end);
    // Characters 9 to 11 of a line such as "HTTP/1.1 200 OK" are the code; a line of 12 characters
    // or fewer keeps status 0.
    if (reply.status_line.size() > 12) reply.status = std::stoi(reply.status_line.substr(9, 3));
    while (line_end != std::string::npos) {
        const std::size_t start = line_end + 2;
        line_end = head.find("\r\n", start);
        const std::string line =
            head.substr(start, line_end == std::string::npos ? std::string::npos : line_end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            reply.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return reply;
}

inline HttpReply http_exchange(int port, std::string_view request, const char* source = nullptr) {
    const int sock = connect_loopback(port, source);
    // A refused connection yields a default reply with `answered` false and status 0, which the
    // crash tests read as a dead relay.
    if (sock < 0) return {};
    send_all(sock, request);
    HttpReply reply = read_reply(sock);
    ::close(sock);
    return reply;
}

inline std::string auth_headers(const std::string& id, const std::string& token) {
    std::string headers;
    // An empty id or token leaves its header out, so a request can go unauthenticated.
    if (!id.empty()) headers += "X-Client-ID: " + id + "\r\n";
    if (!token.empty()) headers += "X-Client-Token: " + token + "\r\n";
    return headers;
}

inline HttpReply get(int port, const std::string& target, const std::string& id = "",
                     const std::string& token = "", const std::string& extra_headers = "") {
    return http_exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                   auth_headers(id, token) + extra_headers + "\r\n");
}

inline std::string post_request(const std::string& target, const std::string& body,
                                const std::string& id = "", const std::string& token = "",
                                const std::string& extra_headers = "") {
    // Content-Length counts the bytes of `body`, which follows the blank line.
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           auth_headers(id, token) + extra_headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

inline HttpReply post(int port, const std::string& target, const std::string& body,
                      const std::string& id = "", const std::string& token = "") {
    return http_exchange(port, post_request(target, body, id, token));
}

}  // namespace vopa::test
