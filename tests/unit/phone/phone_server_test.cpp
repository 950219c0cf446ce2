// The phone companion's server on loopback: what goes over the wire (HEAD, compression, the request as the
// handler sees it), malformed and oversized requests, the order of posted actions, and the port rules.
#include "hub/phone/phone_server.h"

#include <mutex>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/platform/linux/openssl_crypto.h"
#include "tests/support/free_port.h"
#include "tests/support/gunzip.h"

namespace vopa::phone {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Sends raw bytes and reads until the server closes the connection.
std::string raw_exchange(int port, const std::string& bytes) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return {};
    }
    // The 10-second receive timeout bounds the read loop below: if the server neither answers nor
    // closes, recv fails after 10 s and the loop ends with whatever arrived by then.
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::size_t sent = 0;
    // Partial sends resume at `sent`; a failed send stops sending but still reads, so an answer
    // the server gives before taking all the bytes, as with huge headers, is still collected.
    while (sent < bytes.size()) {
        const ssize_t n = ::send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    // The end of the answer is the server closing the connection (recv returns 0), or an error or
    // the timeout.
    for (;;) {
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(sock);
    return answer;
}

// Each test gets a freshly renewed access code, a snapshot with the games g1 and g2, and a server
// already listening on a free loopback port.
struct ServerTest : ::testing::Test {
    ServerTest() {
        access.renew();
        auto snapshot = std::make_shared<PhoneSnapshot>();
        snapshot->games = {{"g1", "Portal", "Steam", false, true}, {"g2", "Doom", "Steam", false, true}};
        board.publish(snapshot);
        port = test::free_loopback_port();
        server.start("127.0.0.1", port);
    }

    // Logs in with the current code and keeps only the name=value part of Set-Cookie, cutting at
    // the first ';'; the result is empty when no answer came.
    std::string login_cookie() {
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post("/api/login", Json{{"pin", access.code()}}.dump(), "application/json");
        const std::string cookie = answer ? answer->get_header_value("Set-Cookie") : "";
        return cookie.substr(0, cookie.find(';'));
    }

    platform::OpenSslCrypto crypto;
    PhoneAccess access{crypto};
    PhoneHandler handler{access, HandlerConfig{}};
    SnapshotBoard board;
    std::mutex mutex;
    std::vector<std::string> posted;
    // Posted actions may arrive on a server thread, so their ids are recorded under `mutex`, and
    // the test reads them under the same lock.
    PhoneServer server{handler, board, [] { return 1'700'000'000.0; }, [this](PhoneAction action) {
                           std::lock_guard lock(mutex);
                           posted.push_back(action.id);
                       }};
    // The request line and the headers every request of a browser on this PC carries.
    std::string head(const std::string& request_line) const {
        // The head is left unterminated: callers append further headers and then the blank line
        // "\r\n" that ends it.
        std::string text = request_line + "\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
        if (request_line.starts_with("POST")) text += "Content-Type: application/json\r\n";
        return text;
    }

    int port = 0;
};

TEST_F(ServerTest, AnswersCarryTheServerNameAndCloseTheConnection) {
    const std::string answer = raw_exchange(port, head("GET /api/ping HTTP/1.1") + "\r\n");
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("Server: VopaMobileHub/1.0"));
    EXPECT_THAT(answer, HasSubstr("X-Frame-Options: DENY"));
    EXPECT_THAT(answer, HasSubstr("Connection: close"));
    EXPECT_THAT(answer, HasSubstr(R"({"ok":true,"name":"Vopa Game Hub","version":"1.0.0"})"));
}

TEST_F(ServerTest, OtherMethodsAre501) {
    // Each method is sent as HTTP/1.0 without a Host header and still gets 501.
    for (const char* method : {"PUT", "DELETE", "PATCH", "OPTIONS"}) {
        EXPECT_THAT(raw_exchange(port, std::string(method) + " /api/state HTTP/1.0\r\n\r\n"),
                    StartsWith("HTTP/1.1 501"))
            << method;
    }
}

TEST_F(ServerTest, MalformedAndOversizedRequestsGetTheirAnswersAndTheServerGoesOn) {
    const std::string code = access.code();
    // A length that is negative or not a number: an empty body, so a wrong code.
    for (const char* length : {"-1", "abc", "1e3"}) {
        const std::string answer =
            raw_exchange(port, head("POST /api/login HTTP/1.0") + "Content-Length: " + length +
                                   "\r\n\r\n{\"pin\":\"" + code + "\"}");
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 401")) << length;
        EXPECT_THAT(answer, HasSubstr("Verbindungscode ist falsch.")) << length;
    }
    // A body past 65,536 bytes is cut there: the right code at its start still counts.
    std::string big = "{\"pin\":\"" + code + "\"}";
    const std::string padded = big + std::string(70000, ' ');
    EXPECT_THAT(raw_exchange(port, head("POST /api/login HTTP/1.0") + "Content-Length: " +
                                       std::to_string(padded.size()) + "\r\n\r\n" + padded),
                StartsWith("HTTP/1.1 200"));
    // The code behind the cut is never read.
    const std::string late = "{\"x\":\"" + std::string(70000, 'a') + "\",\"pin\":\"" + code + "\"}";
    EXPECT_THAT(raw_exchange(port, head("POST /api/login HTTP/1.0") +
                                       "Content-Length: " + std::to_string(late.size()) + "\r\n\r\n" + late),
                StartsWith("HTTP/1.1 401"));
    // Huge headers are refused by the HTTP layer.
    const std::string huge = raw_exchange(port, "GET / HTTP/1.0\r\nX-Big: " + std::string(200000, 'b') + "\r\n\r\n");
    // Either no answer at all or any 4xx status passes; rfind with position 0 is a starts-with
    // test.
    EXPECT_TRUE(huge.empty() || huge.rfind("HTTP/1.1 4", 0) == 0) << huge.substr(0, 40);
    // Broken cookies and non-ASCII codes.
    EXPECT_THAT(raw_exchange(port, head("GET /api/state HTTP/1.0") + "Cookie: ;;==;\xff\r\n\r\n"),
                StartsWith("HTTP/1.1 401"));
    const std::string arabic = "{\"pin\":\"\xd9\xa1\xd9\xa2\xd9\xa3\"}";
    EXPECT_THAT(raw_exchange(port, head("POST /api/login HTTP/1.0") + "Content-Length: " +
                                       std::to_string(arabic.size()) + "\r\n\r\n" + arabic),
                StartsWith("HTTP/1.1 401"));

    // After every bad request above, a plain ping is still served.
    EXPECT_THAT(raw_exchange(port, head("GET /api/ping HTTP/1.0") + "\r\n"), StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerTest, HeadIsGetWithoutTheBodyAndTextGoesCompressedToWhoTakesIt) {
    // The body is everything after the first blank line.
    const auto body_of = [](const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); };
    const std::string plain = raw_exchange(port, head("GET / HTTP/1.1") + "\r\n");
    ASSERT_THAT(plain, StartsWith("HTTP/1.1 200"));
    const std::string page = body_of(plain);
    ASSERT_GT(page.size(), 1024u);
    // Uncompressed, Content-Length equals the exact length of the body that was read.
    EXPECT_THAT(plain, HasSubstr("Content-Length: " + std::to_string(page.size()) + "\r\n"));

    const std::string packed =
        raw_exchange(port, head("GET / HTTP/1.1") + "Accept-Encoding: gzip, br\r\n\r\n");
    EXPECT_THAT(packed, HasSubstr("Content-Encoding: gzip\r\n"));
    EXPECT_EQ(test::gunzip(body_of(packed)), page);

    const std::string head_only = raw_exchange(port, head("HEAD / HTTP/1.1") + "\r\n");
    // HEAD returns exactly the GET head, including the uncompressed Content-Length, and nothing
    // after the blank line.
    EXPECT_EQ(head_only, plain.substr(0, plain.find("\r\n\r\n") + 4));
}

TEST_F(ServerTest, AClientWaitingToSendItsBodyIsAskedForIt) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const std::string body = Json{{"pin", access.code()}}.dump();
    const std::string request = head("POST /api/login HTTP/1.1") +
                                "Expect: 100-continue\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n";
    ASSERT_EQ(::send(sock, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    std::string answer;
    char buffer[4096];
    // Only the head goes out first; if the server waited for the body without sending 100
    // Continue, recv would time out after 10 s and the assertion would fail.
    while (answer.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0) << answer;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    // The interim answer must arrive alone, with no final status yet.
    EXPECT_EQ(answer, "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_EQ(::send(sock, body.data(), body.size(), MSG_NOSIGNAL), static_cast<ssize_t>(body.size()));
    answer.clear();
    // The final answer is read until the server closes the connection.
    for (ssize_t n; (n = ::recv(sock, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(sock);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
}

TEST(PhoneRequestOf, DecodesThePathAndTheQueryParameters) {
    using Query = std::multimap<std::string, std::string>;
    // Cases trace phone_request: %20 is decoded in the path but '+' stays there; malformed escapes
    // are kept as written; identical repeated pairs collapse, differing values for one key are
    // both kept; in the query, spaces are trimmed, a name without '=' gets an empty value, empty
    // segments are skipped, and "=v" comes out as {"v", ""}.
    const struct {
        const char* target;
        const char* path;
        Query query;
    } cases[] = {
        {"/a%20b+c", "/a b+c", {}},  // '+' is a space in the query only
        {"/%u00e4x%2F", "/\xc3\xa4x/", {}},
        {"/%zz%4", "/%zz%4", {}},  // malformed escapes stay
        {"/?a=1&a=1&b=2", "/", {{"a", "1"}, {"b", "2"}}},
        {"/?a=1&a=2", "/", {{"a", "1"}, {"a", "2"}}},
        {"/?a=b=c", "/", {{"a", "c"}}},
        {"/? x = y &z&&", "/", {{"x", "y"}, {"z", ""}}},
        {"/?=v&k=", "/", {{"k", ""}, {"v", ""}}},
        {"/?a+b=c+d&e=%41%u00e4", "/", {{"a b", "c d"}, {"e", "A\xc3\xa4"}}},
    };
    for (const auto& c : cases) {
        http::RequestHead head;
        // HEAD is given on purpose: the request reports it as GET, as the handler sees HEAD.
        head.method = "HEAD";
        head.target = c.target;
        head.headers = {{"X-Name", "Value"}};
        // The peer address and the local port are passed through unchanged.
        const PhoneRequest request = phone_request(head, "192.168.1.5", 8767);
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, c.path) << c.target;
        EXPECT_EQ(request.query, c.query) << c.target;
        EXPECT_EQ(request.headers, head.headers);
        EXPECT_EQ(request.peer, "192.168.1.5");
        EXPECT_EQ(request.local_port, 8767);
    }
}

TEST_F(ServerTest, ActionsArePostedInArrivalOrder) {
    const std::string cookie = login_cookie();
    // The login must yield the session cookie, or every action below would be refused.
    ASSERT_THAT(cookie, StartsWith("VopaHubSession="));
    httplib::Client client("127.0.0.1", port);
    client.set_default_headers({{"Cookie", cookie}});
    for (const char* id : {"g2", "g1", "g2"}) {
        // Each POST completes before the next is sent, so arrival order is g2, g1, g2.
        const auto answer =
            client.Post("/api/action", Json{{"action", "start_game"}, {"id", id}}.dump(), "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 202);  // pending: this handler has no runner to wait for
    }
    // The callback writes from a server thread; reading under the same mutex sees all three ids.
    std::lock_guard lock(mutex);
    EXPECT_THAT(posted, ::testing::ElementsAre("g2", "g1", "g2"));
}

TEST_F(ServerTest, ABoundPortIsAStartFailureWithItsReason) {
    // A second server on the port the fixture already holds must fail to start.
    PhoneServer second(handler, board, [] { return 0.0; }, [](PhoneAction) {});
    try {
        second.start("127.0.0.1", port);
        FAIL() << "the port was bound twice";
    } catch (const std::runtime_error& error) {
        // The failure message names the port.
        EXPECT_THAT(error.what(), HasSubstr(std::to_string(port)));
    }
    EXPECT_FALSE(second.running());
    server.stop();
    EXPECT_FALSE(server.running());
    // Once stopped, nothing answers on the port: raw_exchange returns empty when connect fails or
    // the connection closes without bytes.
    EXPECT_TRUE(raw_exchange(port, "GET /api/ping HTTP/1.0\r\n\r\n").empty());
}

TEST(PhonePort, TheStoredPortIsReadAndClamped) {
    // Values below 1024 rise to 1024 and values above 65535 fall to 65535; 0, an empty string and
    // null give the default 8767; numeric strings and whole floats are read; partial or
    // non-numeric strings, fractions and arrays throw invalid_argument.
    EXPECT_EQ(port_from_setting(Json(80)), 1024);
    EXPECT_EQ(port_from_setting(Json(70000)), 65535);
    EXPECT_EQ(port_from_setting(Json(0)), 8767);
    EXPECT_EQ(port_from_setting(Json("")), 8767);
    EXPECT_EQ(port_from_setting(Json(nullptr)), 8767);
    EXPECT_EQ(port_from_setting(Json("9000")), 9000);
    EXPECT_EQ(port_from_setting(Json(9001.0)), 9001);
    EXPECT_THROW(port_from_setting(Json("90x")), std::invalid_argument);
    EXPECT_THROW(port_from_setting(Json("abc")), std::invalid_argument);
    EXPECT_THROW(port_from_setting(Json(80.5)), std::invalid_argument);
    EXPECT_THROW(port_from_setting(Json::array()), std::invalid_argument);
}

}  // namespace
}  // namespace vopa::phone
