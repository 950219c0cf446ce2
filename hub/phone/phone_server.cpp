// The HTTP side of the phone companion.
#include "hub/phone/phone_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "common/http/connection_counter.h"
#include "common/http/connection_front.h"
#include "common/http/connection_reading.h"
#include "common/http/gzip.h"
#include "common/http/reason_phrase.h"
#include "common/log.h"
#include "common/text.h"

namespace vopa::phone {
namespace {

using http::HeadRead;
using http::ReadStatus;
using http::SocketHandle;
using http::SteadyClock;

constexpr std::string_view SERVER_NAME = "VopaMobileHub/1.0";
// How long a phone may take to take an answer, and each piece of a streamed one.
constexpr std::chrono::seconds WRITE_TIMEOUT{10};
// What a turned-away connection may have sent already and is read before the close, without waiting.
constexpr std::size_t REFUSAL_DRAIN_BYTES = 64 * 1024;
// Smaller answers gain too little from compression to be worth it.
constexpr std::size_t GZIP_FROM_BYTES = 1024;

constexpr std::string_view BUSY_TEXT = "Der Server ist ausgelastet.";
constexpr std::string_view TOO_MANY_TEXT = "Zu viele Verbindungen.";

bool is_space_or_tab(char c) {
    return c == ' ' || c == '\t';
}

// The pieces of `text` between `delimiter`s, blanks around them taken off, empty ones left out.
template <typename Take>
void for_each_piece(std::string_view text, char delimiter, Take take) {
    while (true) {
        const std::size_t end = text.find(delimiter);
        std::string_view piece = text.substr(0, end);
        while (!piece.empty() && is_space_or_tab(piece.front()))
            piece.remove_prefix(1);
        while (!piece.empty() && is_space_or_tab(piece.back()))
            piece.remove_suffix(1);
        if (!piece.empty()) take(piece);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Key and value of every `key=value` pair, each pair once; a pair without a key is left out.
void parse_query(std::string_view query, std::multimap<std::string, std::string>& parameters) {
    std::set<std::string_view> seen;
    for_each_piece(query, '&', [&](std::string_view pair) {
        if (!seen.insert(pair).second) return;
        std::string_view key;
        std::string_view value;
        for_each_piece(pair, '=', [&](std::string_view part) { (key.empty() ? key : value) = part; });
        if (!key.empty()) parameters.emplace(decode_url(key, true), decode_url(value, true));
    });
}

std::optional<int> hex_number(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        value *= 16;
        if (c >= '0' && c <= '9') {
            value += c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value += c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value += c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// A code point below 0x10000 as UTF-8; a surrogate gives nothing.
void append_utf8(std::string& out, int code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0xD800 || code >= 0xE000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Whether an answer of this type is text that gzip shrinks (not pictures, not a stream of events).
bool compressible(std::string_view content_type) {
    const std::string type = to_lower_ascii(trim(content_type.substr(0, content_type.find(';'))));
    if (type == "text/event-stream") return false;
    return type.starts_with("text/") || type == "application/json" || type == "application/manifest+json" ||
           type == "application/javascript" || type == "application/xml" || type == "image/svg+xml";
}

bool own_framing_header(std::string_view name) {
    return iequals_ascii(name, "Content-Length") || iequals_ascii(name, "Connection") ||
           iequals_ascii(name, "Transfer-Encoding");
}

// The status line and header fields of an answer: the server's name, the answer's own fields, then
// the length (none for a stream, which ends with the connection) and the close.
std::string answer_head(const PhoneResponse& answer, std::optional<std::size_t> length, bool gzip) {
    const bool bare = (answer.status == 302 || answer.status == 304) && answer.body.empty() && !answer.stream;
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                       http::reason_phrase(answer.status) + "\r\nServer: " + std::string(SERVER_NAME) +
                       "\r\n";
    for (const auto& [name, value] : answer.headers) {
        if (own_framing_header(name) || (bare && iequals_ascii(name, "Content-Type"))) continue;
        head += name + ": " + value + "\r\n";
    }
    if (gzip) head += "Content-Encoding: gzip\r\nVary: Accept-Encoding\r\n";
    if (length && answer.status != 304) head += "Content-Length: " + std::to_string(*length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

// A short JSON answer of the server itself, before or instead of the handler.
std::string own_answer(int status, std::string_view text) {
    PhoneResponse answer = error_response(status, text);
    add_standard_headers(answer);
    return answer_head(answer, answer.body.size(), false) + answer.body;
}

// Answers at once, without waiting for anything; the front closes the socket.
void turn_away(SocketHandle sock, int status, std::string_view text) {
    // Taking what already arrived keeps the close from becoming a reset that could destroy the answer.
    http::discard_arrived(sock, REFUSAL_DRAIN_BYTES);
    http::write_without_waiting(sock, own_answer(status, text));
    http::shutdown_sending(sock);
}

void answer_and_close(SocketHandle sock, int status, std::string_view text) {
    http::write_all(sock, own_answer(status, text), SteadyClock::now() + WRITE_TIMEOUT);
    http::linger_close(sock, true);
}

// Whether the client announced more body bytes than are read: a length past BODY_LIMIT_BYTES, or one
// that is not a plain number (read as none).
bool body_left_unread(const std::optional<std::string>& content_length) {
    if (!content_length) return false;
    const std::string_view text = trim(*content_length);
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return true;
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    const std::string limit = std::to_string(BODY_LIMIT_BYTES);
    return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}

void send_answer(SocketHandle sock, const PhoneResponse& answer, const PhoneRequest& request,
                 bool head_only) {
    const auto deadline = [] { return SteadyClock::now() + WRITE_TIMEOUT; };
    if (answer.stream) {
        if (!http::write_all(sock, answer_head(answer, std::nullopt, false), deadline()) || head_only) return;
        answer.stream([&](const char* data, std::size_t size) {
            if (size == 0) return !http::peer_has_left(sock);
            return http::write_all(sock, std::string_view(data, size), deadline());
        });
        return;
    }
    const std::optional<std::string> accept_encoding = request.header("Accept-Encoding");
    const bool gzip = answer.body.size() >= GZIP_FROM_BYTES && answer.header("Content-Encoding").empty() &&
                      compressible(answer.header("Content-Type")) &&
                      http::accepts_gzip(accept_encoding ? &*accept_encoding : nullptr);
    const std::string compressed = gzip ? http::gzip_compress(answer.body) : std::string();
    const std::string& body = gzip ? compressed : answer.body;
    std::string bytes = answer_head(answer, body.size(), gzip);
    if (!head_only) bytes += body;
    http::write_all(sock, bytes, deadline());
}

}  // namespace

std::string decode_url(std::string_view text, bool plus_as_space) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == 'u';
            const std::size_t from = wide ? i + 2 : i + 1;
            const std::size_t digits = wide ? 4 : 2;
            const std::optional<int> value =
                from + digits <= text.size() ? hex_number(text.substr(from, digits)) : std::nullopt;
            if (!value) {
                out += c;
            } else if (wide) {
                append_utf8(out, *value);
                i += 5;
            } else {
                out += static_cast<char>(*value);
                i += 2;
            }
        } else {
            out += plus_as_space && c == '+' ? ' ' : c;
        }
    }
    return out;
}

PhoneRequest phone_request(const http::RequestHead& head, std::string peer, int local_port) {
    PhoneRequest request;
    request.method = head.method == "HEAD" ? "GET" : head.method;
    const std::string_view target = head.target;
    const std::size_t question = target.find('?');
    request.path = decode_url(target.substr(0, question), false);
    if (question != std::string_view::npos) parse_query(target.substr(question + 1), request.query);
    request.headers = head.headers;
    request.peer = std::move(peer);
    request.local_port = local_port;
    return request;
}

PhoneServer::PhoneServer(const PhoneHandler& handler, const SnapshotBoard& board, Clock clock,
                         ActionSink actions, ServerOptions options)
    : handler_(handler),
      board_(board),
      clock_(std::move(clock)),
      actions_(std::move(actions)),
      options_(std::move(options)),
      connections_(std::make_unique<http::ConnectionCounter>(options_.connections_per_client)) {}

PhoneServer::~PhoneServer() { stop(); }

void PhoneServer::start(const std::string& host, int port) {
    if (front_) return;
    http::ConnectionFront::Options front_options;
    front_options.workers.max_threads = options_.workers;
    front_options.workers.max_waiting = options_.waiting;
    front_options.backlog = LISTEN_BACKLOG;
    // A stream for the live screen can run for minutes: stopping cuts it, its next write fails.
    front_options.cut_connections_on_stop = true;
    auto front = std::make_unique<http::ConnectionFront>(
        front_options, [this](SocketHandle sock, const http::Peer& peer) { serve(sock, peer); },
        [this](SocketHandle sock, const http::Peer& peer) { return admit(sock, peer); });
    std::string error;
    const int bound = front->bind(host, port, error);
    if (bound < 0)
        throw std::runtime_error("Port " + std::to_string(port) + " auf " + host + " ist nicht verfügbar.");
    port_ = bound;
    front_ = std::move(front);
    thread_ = std::thread([front = front_.get()] { front->run(); });
}

void PhoneServer::stop() {
    if (!front_) return;
    front_->stop();
    if (thread_.joinable()) thread_.join();
    front_.reset();
}

void PhoneServer::CountedConnection::release() {
    if (!key.empty()) counter.close(key);
    key.clear();
}

bool PhoneServer::counted_as_it_connects(const http::Peer& peer) const {
    return !peer.address.empty() && (!options_.forwards_clients || !options_.forwards_clients(peer.address));
}

bool PhoneServer::admit(SocketHandle sock, const http::Peer& peer) {
    if (!counted_as_it_connects(peer) || connections_->open(client_group(peer.address))) return true;
    turn_away(sock, 503, TOO_MANY_TEXT);
    return false;
}

void PhoneServer::serve(SocketHandle sock, const http::Peer& peer) {
    http::limit_unsent_bytes(sock, UNSENT_LIMIT_BYTES);
    CountedConnection counted{*connections_, {}};
    if (counted_as_it_connects(peer)) counted.key = client_group(peer.address);  // counted by admit()
    if (http::ConnectionTaskQueue::overflowing()) {
        turn_away(sock, 503, BUSY_TEXT);
    } else {
        exchange(sock, peer, counted);
    }
}

void PhoneServer::exchange(SocketHandle sock, const http::Peer& peer, CountedConnection& counted) {
    const HeadRead read = http::read_head(sock, SteadyClock::now() + options_.head_timeout);
    switch (read.outcome) {
        case HeadRead::Outcome::head:
            break;
        case HeadRead::Outcome::nothing:
            return;
        case HeadRead::Outcome::too_large:
            answer_and_close(sock, http::oversized_head_status(read.buffer), "Anfrage zu groß");
            return;
        case HeadRead::Outcome::timed_out:
            answer_and_close(sock, 408, "Zeitüberschreitung");
            return;
    }
    const http::HeadParse parse =
        http::parse_request_head(std::string_view(read.buffer).substr(0, read.head_end));
    if (parse.error_status != 0) {
        answer_and_close(sock, parse.error_status, "Ungültige Anfrage");
        return;
    }
    const std::string& method = parse.head.method;
    if (method != "GET" && method != "POST" && method != "HEAD") {
        answer_and_close(sock, 501, "Nicht unterstützt");
        return;
    }
    PhoneRequest request = phone_request(parse.head, peer.address, port_);

    // A peer that forwards for others counts each client it names, now that the head names it.
    if (!counted_as_it_connects(peer)) {
        std::string key = client_key(request, !handler_.tunnel_host().empty());
        if (!key.empty() && !connections_->open(key)) {
            answer_and_close(sock, 503, TOO_MANY_TEXT);
            return;
        }
        counted.key = std::move(key);
    }

    bool unread_input = read.buffer.size() > read.head_end;
    if (request.method == "POST") {
        if (request.header("Transfer-Encoding")) {
            // Bodies come with a length; a chunked one is not read.
            answer_and_close(sock, 411, "Länge fehlt");
            return;
        }
        const std::size_t wanted = body_bytes_to_read(request.header("Content-Length"));
        request.body = read.buffer.substr(read.head_end, wanted);
        unread_input = read.buffer.size() - read.head_end > wanted;
        // A client that waits to be asked for its body (curl does for larger ones) is asked at once.
        if (const auto expect = request.header("Expect");
            expect && iequals_ascii(trim(*expect), "100-continue") && request.body.size() < wanted)
            http::write_all(sock, "HTTP/1.1 100 Continue\r\n\r\n", SteadyClock::now() + WRITE_TIMEOUT);
        switch (http::read_body(sock, request.body, wanted, SteadyClock::now() + options_.body_timeout)) {
            case ReadStatus::data:
                break;
            case ReadStatus::timed_out:
                answer_and_close(sock, 408, "Zeitüberschreitung");
                return;
            case ReadStatus::closed:
                answer_and_close(sock, 400, "Anfrage unvollständig");
                return;
            case ReadStatus::failed:
                return;
        }
        unread_input = unread_input || body_left_unread(request.header("Content-Length"));
    }

    PhoneResponse answer;
    try {
        const std::shared_ptr<const PhoneSnapshot> snapshot = board_.current();
        PhoneExchange exchange = handler_.handle(request, *snapshot, clock_());
        answer = std::move(exchange.response);
        for (PhoneAction& action : exchange.actions)
            actions_(std::move(action));
    } catch (const std::exception& failure) {
        // A failure inside one request ends that request only.
        log::warning("phone", std::string("request failed: ") + failure.what());
        answer = error_response(500, "Fehler");
        add_standard_headers(answer);
    }
    // A stream is an answer under way, no longer a connection held open by its client: a phone whose page
    // reopens its stream leaves the old one waiting for its next write, which only then finds it gone.
    if (answer.stream) counted.release();
    send_answer(sock, answer, request, method == "HEAD");
    http::linger_close(sock, unread_input);
}

int port_from_setting(const Json& value) {
    long long port = 0;
    if (value.is_null()) {
        port = 0;
    } else if (value.is_number_integer()) {
        port = value.get<long long>();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || number != std::floor(number)) throw std::invalid_argument("kein ganzzahliger Port");
        port = static_cast<long long>(number);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::size_t used = 0;
        if (text.find_first_not_of(" \t") == std::string::npos) {
            port = 0;
        } else {
            port = std::stoll(text, &used);
            if (text.find_first_not_of(" \t", used) != std::string::npos)
                throw std::invalid_argument("kein ganzzahliger Port: " + text);
        }
    } else {
        throw std::invalid_argument("kein ganzzahliger Port");
    }
    if (port == 0) port = 8767;
    return static_cast<int>(std::clamp<long long>(port, 1024, 65535));
}

double wall_clock_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace vopa::phone
