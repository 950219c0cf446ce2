// The relay's HTTP/1.0 exchange: one request per connection, a bounded wait for slow senders, a bounded
// number of connections per address, and no answer at all when the database fails.
#include "relay/relay_http_server.h"

#include <chrono>
#include <cstdio>

#include "common/http/connection_reading.h"
#include "common/http/request_head.h"
#include "relay/http_request_reader.h"
#include "relay/relay_store.h"

namespace vopa::relay {
namespace {

using http::HeadRead;
using http::ReadStatus;
using http::SocketHandle;
using SteadyClock = std::chrono::steady_clock;

// How long a client may take to send its whole request (the head within HEAD_TIMEOUT), and to take the
// answer.
constexpr std::chrono::seconds REQUEST_TIMEOUT{20};
constexpr std::chrono::seconds WRITE_TIMEOUT{10};
// What a turned-away connection may have sent already and is read before the close, without waiting.
constexpr std::size_t REFUSAL_DRAIN_BYTES = 256 * 1024;
constexpr std::chrono::seconds REFUSAL_LOG_INTERVAL{10};

}  // namespace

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
    response += http::reason_phrase(status);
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

RelayHttpServer::RelayHttpServer(const RelayApi& api, RequestLog& log,
                                 http::ConnectionTaskQueue::Options threads,
                                 std::size_t connections_per_address)
    : api_(api),
      log_(log),
      connections_(connections_per_address),
      refusals_logged_at_(-REFUSAL_LOG_INTERVAL.count()),  // the first refusal is logged at once
      // A relay gets a new connection for every request: the longest queue of waiting connections.
      front_({threads, http::SYSTEM_MAX_BACKLOG, false},
             [this](SocketHandle sock, const http::Peer& peer) { serve(sock, peer); }) {}

int RelayHttpServer::bind_listener(const std::string& host, int port, std::string& error) {
    return front_.bind(host, port, error);
}

void RelayHttpServer::serve(SocketHandle sock, const http::Peer& peer) {
    if (http::ConnectionTaskQueue::overflowing()) {
        refuse(sock, 503, "busy");
    } else if (peer.key.empty()) {
        // Not an IP peer: nothing to count it under.
    } else if (!connections_.open(peer.key)) {
        refuse(sock, 429, "too many connections");
    } else {
        serve_connection(sock, peer.key);
        connections_.close(peer.key);
    }
}

void RelayHttpServer::refuse(SocketHandle sock, int status, std::string_view error) {
    // Taking what already arrived keeps the close from becoming a reset that could destroy the answer.
    http::discard_arrived(sock, REFUSAL_DRAIN_BYTES);
    http::write_without_waiting(
        sock, format_response(status, R"({"ok": false, "error": ")" + std::string(error) + "\"}",
                              std::time(nullptr)));
    http::shutdown_sending(sock);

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

void RelayHttpServer::serve_connection(SocketHandle sock, const std::string& address) {
    const auto deadline = SteadyClock::now() + REQUEST_TIMEOUT;
    const auto head_deadline = std::min(deadline, SteadyClock::now() + HEAD_TIMEOUT);
    HeadRead read = http::read_head(sock, head_deadline);
    const std::string& buffer = read.buffer;
    const std::size_t head_end = read.head_end;
    switch (read.outcome) {
        case HeadRead::Outcome::head:
            break;
        case HeadRead::Outcome::nothing:
            return;  // a bare connect (port probe) or a vanished client
        case HeadRead::Outcome::too_large: {
            const int status = http::oversized_head_status(buffer);
            log_.error("code " + std::to_string(status) + ", message " + http::reason_phrase(status));
            const std::string_view first_line = std::string_view(buffer).substr(
                0, std::min<std::size_t>(buffer.find('\n'), http::MAX_LINE_BYTES));
            log_.request(first_line, status);
            http::write_all(
                sock,
                format_response(status, R"({"ok": false, "error": "request too large"})", std::time(nullptr)),
                SteadyClock::now() + WRITE_TIMEOUT);
            http::linger_close(sock, true);
            return;
        }
        case HeadRead::Outcome::timed_out:
            log_.error("code 408, message Request Timeout");
            http::write_all(sock,
                            format_response(408, R"({"ok": false, "error": "timeout"})", std::time(nullptr)),
                            SteadyClock::now() + WRITE_TIMEOUT);
            http::linger_close(sock, true);
            return;
    }

    http::HeadParse parse = http::parse_request_head(std::string_view(buffer).substr(0, head_end));
    int error_status = parse.error_status;
    std::string error_message = parse.error_message;
    if (error_status == 0 && parse.head.method != "GET" && parse.head.method != "POST") {
        error_status = 501;
        error_message = "Unsupported method ('" + parse.head.method + "')";
    }
    if (error_status != 0) {
        log_.error("code " + std::to_string(error_status) + ", message " + error_message);
        std::string error = error_status == 501 ? "not implemented" : "bad request";
        http::write_all(
            sock,
            format_response(error_status, R"({"ok": false, "error": ")" + error + "\"}", std::time(nullptr)),
            SteadyClock::now() + WRITE_TIMEOUT);
        log_.request(parse.head.request_line, error_status);
        http::linger_close(sock, true);
        return;
    }

    // The body: what the relay reads of it is read before any database work starts.
    std::string body;
    bool unread_input = false;
    if (parse.head.method == "POST") {
        const std::size_t wanted = body_bytes_to_read(parse.head.headers);
        body = buffer.substr(head_end, wanted);
        unread_input = buffer.size() - head_end > wanted;
        const ReadStatus status = http::read_body(sock, body, wanted, deadline);
        // A short body is used as it is.
        if (status != ReadStatus::data && status != ReadStatus::closed) {
            log_.error("request body incomplete: \"" + parse.head.request_line + "\"");
            return;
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
    http::write_all(sock, format_response(response.status, response.body, std::time(nullptr), response.gzip),
                    SteadyClock::now() + WRITE_TIMEOUT);
    log_.request(parse.head.request_line, response.status);
    http::linger_close(sock, unread_input);
}

}  // namespace vopa::relay
