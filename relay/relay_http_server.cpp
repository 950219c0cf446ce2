// The relay's HTTP/1.0 exchange: one request per connection, a bounded wait for slow senders, a bounded
// number of connections per address, and no answer at all when the database fails.
#include "relay/relay_http_server.h"

#include <cerrno>
#include <chrono>
#include <cstdio>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "relay/http_request_reader.h"
#include "relay/relay_store.h"

namespace vopa::relay {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a client may take to send its whole request (the head within HEAD_TIMEOUT), and to take the
// answer.
constexpr std::chrono::seconds REQUEST_TIMEOUT{20};
constexpr std::chrono::seconds WRITE_TIMEOUT{10};
constexpr std::chrono::seconds LINGER_TIMEOUT{1};
constexpr std::size_t LINGER_DRAIN_BYTES = 1 << 20;
// What a turned-away connection may have sent already and is read before the close, without waiting.
constexpr std::size_t REFUSAL_DRAIN_BYTES = 256 * 1024;
constexpr std::chrono::seconds REFUSAL_LOG_INTERVAL{10};

enum class ReadStatus { data, closed, timed_out, failed };

int remaining_ms(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

ReadStatus read_some(int sock, std::string& buffer, SteadyClock::time_point deadline, std::size_t max_bytes) {
    char chunk[16 * 1024];
    while (true) {
        pollfd descriptor{sock, POLLIN, 0};
        const int ready = ::poll(&descriptor, 1, remaining_ms(deadline));
        if (ready == 0) return ReadStatus::timed_out;
        if (ready < 0) {
            if (errno == EINTR) continue;
            return ReadStatus::failed;
        }
        const ssize_t n = ::recv(sock, chunk, std::min(sizeof chunk, max_bytes), 0);
        if (n > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
            return ReadStatus::data;
        }
        if (n == 0) return ReadStatus::closed;
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return ReadStatus::failed;
    }
}

bool write_all(int sock, std::string_view data, SteadyClock::time_point deadline) {
    while (!data.empty()) {
        const ssize_t n = ::send(sock, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd descriptor{sock, POLLOUT, 0};
            if (::poll(&descriptor, 1, remaining_ms(deadline)) <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

// Ends our side, then takes what the client still sends for a moment, so unread request bytes do not
// turn the close into a reset that could destroy the answer in flight.
void linger_close(int sock, bool unread_input) {
    ::shutdown(sock, SHUT_WR);
    if (!unread_input) {
        char probe;
        unread_input = ::recv(sock, &probe, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }
    if (unread_input) {
        const auto deadline = SteadyClock::now() + LINGER_TIMEOUT;
        std::string sink;
        std::size_t drained = 0;
        while (drained < LINGER_DRAIN_BYTES &&
               read_some(sock, sink, deadline, 16 * 1024) == ReadStatus::data) {
            drained += sink.size();
            sink.clear();
        }
    }
}

}  // namespace

const char* reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 414:
            return "Request-URI Too Long";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

std::string http_date(std::time_t when) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday % 7],
                  utc.tm_mday, MONTHS[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

std::string format_response(int status, std::string_view body, std::time_t when, bool gzip) {
    std::string response;
    response.reserve(body.size() + 256);
    response += "HTTP/1.0 ";
    response += std::to_string(status);
    response += ' ';
    response += reason_phrase(status);
    response += "\r\nServer: ";
    response += SERVER_HEADER;
    response += "\r\nDate: ";
    response += http_date(when);
    response += "\r\nContent-Type: application/json; charset=utf-8\r\n";
    if (gzip) response += "Content-Encoding: gzip\r\n";
    response += "Content-Length: ";
    response += std::to_string(body.size());
    response += "\r\nCache-Control: no-store\r\n\r\n";
    response += body;
    return response;
}

RelayHttpServer::RelayHttpServer(const RelayApi& api, RequestLog& log, ConnectionTaskQueue::Options threads,
                                 std::size_t connections_per_address)
    : api_(api),
      log_(log),
      connections_(connections_per_address),
      refusals_logged_at_(-REFUSAL_LOG_INTERVAL.count()) {  // the first refusal is logged at once
    new_task_queue = [threads] { return new ConnectionTaskQueue(threads); };
    // Address reuse for quick restarts, but no port sharing: a second relay on a taken port must fail.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int RelayHttpServer::bind_listener(const std::string& host, int port) {
    if (port == 0) {
        port = bind_to_any_port(host);
        if (port <= 0) return -1;
    } else if (!bind_to_port(host, port)) {
        return -1;
    }
    // cpp-httplib listens with a backlog of 5, which drops connection attempts (one-second SYN retries)
    // as soon as a few clients connect at once; a relay gets a new connection for every request.
    ::listen(svr_sock_, SOMAXCONN);
    return port;
}

bool RelayHttpServer::process_and_close_socket(socket_t sock) {
    if (ConnectionTaskQueue::overflowing()) {
        refuse(sock, 503, "busy");
    } else if (const std::string address = peer_address_key(sock); address.empty()) {
        // The peer is gone already.
    } else if (!connections_.open(address)) {
        refuse(sock, 429, "too many connections");
    } else {
        serve_connection(sock, address);
        connections_.close(address);
    }
    ::close(sock);
    return true;
}

void RelayHttpServer::refuse(int sock, int status, std::string_view error) {
    // Taking what already arrived keeps the close from becoming a reset that could destroy the answer.
    char sink[16 * 1024];
    for (std::size_t drained = 0; drained < REFUSAL_DRAIN_BYTES;) {
        const ssize_t n = ::recv(sock, sink, sizeof sink, MSG_DONTWAIT);
        if (n <= 0) break;
        drained += static_cast<std::size_t>(n);
    }
    const std::string response = format_response(
        status, R"({"ok": false, "error": ")" + std::string(error) + "\"}", std::time(nullptr));
    [[maybe_unused]] const ssize_t sent =
        ::send(sock, response.data(), response.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(sock, SHUT_WR);

    ++refused_;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(SteadyClock::now().time_since_epoch()).count();
    std::int64_t logged_at = refusals_logged_at_;
    if (now - logged_at >= REFUSAL_LOG_INTERVAL.count() &&
        refusals_logged_at_.compare_exchange_strong(logged_at, now)) {
        log_.error("connections turned away: " + std::to_string(refused_.exchange(0)) +
                   " (429: too many open from one address; 503: every worker busy and the line full)");
    }
}

void RelayHttpServer::serve_connection(int sock, const std::string& address) {
    const auto deadline = SteadyClock::now() + REQUEST_TIMEOUT;
    const auto head_deadline = std::min(deadline, SteadyClock::now() + HEAD_TIMEOUT);
    std::string buffer;
    std::size_t head_end = std::string::npos;

    // The head, up to its blank line.
    while (head_end == std::string::npos) {
        if (buffer.size() > MAX_HEAD_BYTES) {
            const int status = oversized_head_status(buffer);
            log_.error("code " + std::to_string(status) + ", message " + reason_phrase(status));
            const std::string_view first_line =
                std::string_view(buffer).substr(0, std::min<std::size_t>(buffer.find('\n'), MAX_LINE_BYTES));
            log_.request(first_line, status);
            write_all(
                sock,
                format_response(status, R"({"ok": false, "error": "request too large"})", std::time(nullptr)),
                SteadyClock::now() + WRITE_TIMEOUT);
            linger_close(sock, true);
            return;
        }
        const ReadStatus status = read_some(sock, buffer, head_deadline,
                                            MAX_HEAD_BYTES + 1 - std::min(buffer.size(), MAX_HEAD_BYTES));
        if (status == ReadStatus::data) {
            head_end = find_head_end(buffer);
            continue;
        }
        if (buffer.empty()) return;  // a bare connect (port probe) or a vanished client
        if (status == ReadStatus::timed_out) {
            log_.error("code 408, message Request Timeout");
            write_all(sock, format_response(408, R"({"ok": false, "error": "timeout"})", std::time(nullptr)),
                      SteadyClock::now() + WRITE_TIMEOUT);
            linger_close(sock, true);
            return;
        }
        head_end = buffer.size();  // the client stopped sending: take what came as the whole head
        break;
    }

    HeadParse parse = parse_request_head(std::string_view(buffer).substr(0, head_end));
    int error_status = parse.error_status;
    std::string error_message = parse.error_message;
    if (error_status == 0 && parse.head.method != "GET" && parse.head.method != "POST") {
        error_status = 501;
        error_message = "Unsupported method ('" + parse.head.method + "')";
    }
    if (error_status != 0) {
        log_.error("code " + std::to_string(error_status) + ", message " + error_message);
        std::string error = error_status == 501 ? "not implemented" : "bad request";
        write_all(
            sock,
            format_response(error_status, R"({"ok": false, "error": ")" + error + "\"}", std::time(nullptr)),
            SteadyClock::now() + WRITE_TIMEOUT);
        log_.request(parse.head.request_line, error_status);
        linger_close(sock, true);
        return;
    }

    // The body: what the relay reads of it is read before any database work starts.
    std::string body;
    bool unread_input = false;
    if (parse.head.method == "POST") {
        const std::size_t wanted = body_bytes_to_read(parse.head.headers);
        body = buffer.substr(head_end, wanted);
        unread_input = buffer.size() - head_end > wanted;
        while (body.size() < wanted) {
            const ReadStatus status = read_some(sock, body, deadline, wanted - body.size());
            if (status == ReadStatus::closed) break;  // a short body is used as it is
            if (status != ReadStatus::data) {
                log_.error("request body incomplete: \"" + parse.head.request_line + "\"");
                return;
            }
        }
        if (const std::string* length = find_header(parse.head.headers, "Content-Length")) {
            unread_input =
                unread_input || (wanted == BODY_LIMIT_BYTES && *length != std::to_string(BODY_LIMIT_BYTES));
        }
    } else {
        unread_input = buffer.size() > head_end;
    }

    ApiResponse response;
    try {
        response = api_.handle(parse.head.method, parse.head.target, parse.head.headers, body, address);
    } catch (const std::exception& error) {
        // Nothing of the failed request was kept; the client gets no answer.
        log_.error("error while serving \"" + parse.head.request_line + "\": " + error.what());
        return;
    }
    write_all(sock, format_response(response.status, response.body, std::time(nullptr), response.gzip),
              SteadyClock::now() + WRITE_TIMEOUT);
    log_.request(parse.head.request_line, response.status);
    linger_close(sock, unread_input);
}

}  // namespace vopa::relay
