// Request heads, the body length rule, the answer format and the log lines of the relay's HTTP front.
#include "relay/http_request_reader.h"

#include <cstdlib>
#include <ctime>
#include <regex>

#include <gtest/gtest.h>

#include "relay/relay_http_server.h"
#include "relay/request_log.h"

namespace vopa::relay {
namespace {

TEST(RequestHead, ParsesRequestLineAndFields) {
    const HeadParse parse = parse_request_head(
        "POST /send?x=1 HTTP/1.1\r\nHost: relay\r\nX-Client-ID:  anna \r\nX-Long: a\r\n  b\r\n\r\n");
    ASSERT_EQ(parse.error_status, 0) << parse.error_message;
    EXPECT_EQ(parse.head.request_line, "POST /send?x=1 HTTP/1.1");
    EXPECT_EQ(parse.head.method, "POST");
    EXPECT_EQ(parse.head.target, "/send?x=1");
    EXPECT_EQ(*find_header(parse.head.headers, "x-client-id"), "anna");
    EXPECT_EQ(*find_header(parse.head.headers, "X-Long"), "a b");
    // Bare line feeds are accepted too.
    EXPECT_EQ(parse_request_head("GET / HTTP/1.0\nA: b\n\n").error_status, 0);
}

TEST(RequestHead, RefusesBrokenHeads) {
    const std::pair<std::string, int> cases[] = {
        {"GET /\r\n\r\n", 400},
        {"\r\n\r\n", 400},
        {"GET / HTTP/1.1 extra\r\n\r\n", 400},
        {"GET / FTP/1.0\r\n\r\n", 400},
        {"GET / HTTP/x.y\r\n\r\n", 400},
        {"G(T / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET / HTTP/1.1\r\nno colon here\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\n: empty name\r\n\r\n", 400},
        {"GET /" + std::string(MAX_LINE_BYTES, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"GET / HTTP/1.1\r\nA: " + std::string(MAX_LINE_BYTES, 'a') + "\r\n\r\n", 431},
        {"GET / HTTP/1.1\r\n" +
             [] {
                 std::string s;
                 for (int i = 0; i <= 100; ++i)
                     s += "A" + std::to_string(i) + ": x\r\n";
                 return s;
             }() +
             "\r\n",
         431},
    };
    for (const auto& [head, status] : cases)
        EXPECT_EQ(parse_request_head(head).error_status, status) << head.substr(0, 60);
}

TEST(RequestHead, FindsTheBlankLine) {
    EXPECT_EQ(find_head_end("GET / HTTP/1.1\r\n\r\nbody"), 18u);
    EXPECT_EQ(find_head_end("GET / HTTP/1.1\n\nbody"), 16u);
    EXPECT_EQ(find_head_end("GET / HTTP/1.1\r\nA: b\r\n"), std::string::npos);
    EXPECT_EQ(oversized_head_status(std::string(MAX_HEAD_BYTES + 1, 'a')), 414);
    EXPECT_EQ(oversized_head_status("GET / HTTP/1.1\r\n" + std::string(MAX_HEAD_BYTES, 'a')), 431);
}

TEST(BodyLength, FollowsContentLengthWithinTheLimit) {
    const std::pair<const char*, std::size_t> cases[] = {
        {nullptr, 0}, {"", 0},           {"abc", 0},         {"0", 0},
        {"-5", 0},    {"12", 12},        {" 12 ", 12},       {"+12", 12},
        {"1e3", 0},   {"65536", 65'536}, {"100000", 65'536}, {"99999999999999999999999999", 65'536},
    };
    for (const auto& [value, expected] : cases) {
        HeaderList headers = {{"Host", "x"}};
        if (value) headers.emplace_back("content-length", value);
        EXPECT_EQ(body_bytes_to_read(headers), expected) << (value ? value : "(missing)");
    }
}

TEST(ResponseFormat, CarriesTheRelayHeaders) {
    const std::string response = format_response(429, R"({"ok":false,"error":"rate limit"})", 784111777);
    EXPECT_EQ(response,
              "HTTP/1.0 429 Too Many Requests\r\n"
              "Server: VopaRelay/1.0\r\n"
              "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
              "Content-Type: application/json; charset=utf-8\r\n"
              "Content-Length: 33\r\n"
              "Cache-Control: no-store\r\n\r\n"
              R"({"ok":false,"error":"rate limit"})");
    for (int status : {200, 400, 403, 404, 501})
        EXPECT_STRNE(reason_phrase(status), "Unknown");
}

TEST(RequestLogLine, UsesDayMonthYearInLocalTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(request_log_line(784111777, "GET /health HTTP/1.1", 200),
              "[06/Nov/1994 08:49:37] \"GET /health HTTP/1.1\" 200 -");
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_EQ(log_timestamp(784111777), "06/Nov/1994 09:49:37");
    // A request line cannot break the log into several lines.
    EXPECT_EQ(escape_for_log("GET /a\r\nfake HTTP/1.1"), "GET /a\\x0d\\x0afake HTTP/1.1");
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vopa::relay
