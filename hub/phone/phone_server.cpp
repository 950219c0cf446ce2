// The HTTP side of the phone companion.
#include "hub/phone/phone_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <httplib.h>

namespace vopa::phone {

namespace {

PhoneRequest request_of(const httplib::Request& req, std::string body) {
    PhoneRequest request;
    request.method = req.method == "HEAD" ? "GET" : req.method;
    request.path = req.path;
    for (const auto& [name, value] : req.params) request.query.emplace(name, value);
    for (const auto& [name, value] : req.headers) {
        // cpp-httplib adds these itself; they are no part of what the phone sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        request.headers.emplace_back(name, value);
    }
    request.body = std::move(body);
    request.peer = req.remote_addr;
    request.local_port = req.local_port;
    return request;
}

void send(const PhoneResponse& answer, httplib::Response& res) {
    res.status = answer.status;
    res.set_header("Server", "VopaMobileHub/1.0");
    std::string content_type = "application/octet-stream";
    for (const auto& [name, value] : answer.headers) {
        if (name == "Content-Type") {
            content_type = value;
        } else {
            res.headers.emplace(name, value);
        }
    }
    if (answer.stream) {
        // No length: the body ends when the stream does and the connection closes.
        res.set_content_provider(content_type, [stream = answer.stream](std::size_t, httplib::DataSink& sink) {
            stream([&sink](const char* data, std::size_t size) { return sink.is_writable() && sink.write(data, size); });
            sink.done();
            return true;
        });
        return;
    }
    if ((answer.status == 302 || answer.status == 304) && answer.body.empty()) return;
    res.set_content(answer.body, content_type);
}

// Whether `Content-Length` is absent or a plain non-negative number: the other forms are answered
// with an empty body, without waiting for bytes that would never come.
bool plain_length(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return true;
    const std::string value = req.get_header_value("Content-Length");
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PhoneServer::PhoneServer(const PhoneHandler& handler, const SnapshotBoard& board, Clock clock, ActionSink actions)
    : handler_(handler), board_(board), clock_(std::move(clock)), actions_(std::move(actions)) {}

PhoneServer::~PhoneServer() { stop(); }

void PhoneServer::start(const std::string& host, int port) {
    if (server_) return;
    auto server = std::make_unique<httplib::Server>();
    const auto respond = [this](const httplib::Request& req, httplib::Response& res, std::string body) {
        const PhoneRequest request = request_of(req, std::move(body));
        const std::shared_ptr<const PhoneSnapshot> snapshot = board_.current();
        PhoneExchange exchange = handler_.handle(request, *snapshot, clock_());
        send(exchange.response, res);
        for (PhoneAction& action : exchange.actions) actions_(std::move(action));
    };
    server->new_task_queue = [] { return new httplib::ThreadPool(SERVER_THREADS); };
    // cpp-httplib's default also sets SO_REUSEPORT, which would let a second hub bind the same port
    // and share its phones; a port in use must be a start failure instead.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    server->set_socket_options([listening](socket_t sock) {
        *listening = sock;
        int yes = 1;
#ifdef _WIN32
        setsockopt(sock, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
#else
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#endif
#ifdef TCP_NOTSENT_LOWAT
        // Accepted connections inherit it from the listening socket.
        setsockopt(sock, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_LIMIT_BYTES, sizeof UNSENT_LIMIT_BYTES);
#endif
    });
    // One request per connection.
    server->set_keep_alive_max_count(1);
    // The body is cut at BODY_LIMIT_BYTES by the reader below, whatever the length says.
    server->set_payload_max_length(std::numeric_limits<std::size_t>::max());
    server->set_pre_routing_handler([respond](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET" && req.method != "POST" && req.method != "HEAD") {
            res.status = 501;
            res.set_header("Server", "VopaMobileHub/1.0");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.method == "POST" && !plain_length(req)) {
            respond(req, res, std::string());
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server->Get(".*", [respond](const httplib::Request& req, httplib::Response& res) { respond(req, res, {}); });
    server->Post(".*", [respond](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, std::size_t length) {
            const std::size_t room = BODY_LIMIT_BYTES - body.size();
            body.append(data, std::min(room, length));
            return body.size() < BODY_LIMIT_BYTES;
        });
        respond(req, res, std::move(body));
    });
    server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        // A failure inside one request ends that request only.
        res.status = 500;
        res.set_content(R"({"error":"Fehler"})", "application/json; charset=utf-8");
    });
    if (!server->bind_to_port(host.c_str(), port))
        throw std::runtime_error("Port " + std::to_string(port) + " auf " + host + " ist nicht verfügbar.");
#ifndef _WIN32
    // cpp-httplib listens with a queue of 5 connections: with every request on a connection of its
    // own, a burst of phones overflows it and waits a second for the retried connect. A second listen()
    // on the bound socket widens the queue (the system caps it at somaxconn).
    if (*listening != INVALID_SOCKET) ::listen(*listening, LISTEN_BACKLOG);
#endif
    port_ = port;
    httplib::Server* raw = server.get();
    server_ = std::move(server);
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    // cpp-httplib's stop() only reaches a server whose loop has begun: wait for it, so a stop right
    // after the start cannot be lost.
    for (int i = 0; i < 2000 && !raw->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PhoneServer::stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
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

std::string local_ipv4_address() {
    // Connecting a UDP socket sends nothing; it only picks the interface towards that address.
    const socket_t sock = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (sock != INVALID_SOCKET) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(80);
        inet_pton(AF_INET, "1.1.1.1", &target.sin_addr);
        std::string found;
        if (::connect(sock, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
            sockaddr_in local{};
            socklen_t length = sizeof local;
            if (::getsockname(sock, reinterpret_cast<sockaddr*>(&local), &length) == 0) {
                char text[INET_ADDRSTRLEN] = {};
                if (inet_ntop(AF_INET, &local.sin_addr, text, sizeof text) != nullptr) found = text;
            }
        }
        httplib::detail::close_socket(sock);
        if (!found.empty() && found.rfind("127.", 0) != 0 && found != "0.0.0.0") return found;
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* list = nullptr;
        if (::getaddrinfo(host, nullptr, &hints, &list) == 0) {
            std::string found;
            for (addrinfo* entry = list; entry != nullptr && found.empty(); entry = entry->ai_next) {
                char text[INET_ADDRSTRLEN] = {};
                const auto* address = reinterpret_cast<sockaddr_in*>(entry->ai_addr);
                if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr &&
                    std::string_view(text).rfind("127.", 0) != 0)
                    found = text;
            }
            ::freeaddrinfo(list);
            if (!found.empty()) return found;
        }
    }
    return "127.0.0.1";
}

double wall_clock_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace vopa::phone
