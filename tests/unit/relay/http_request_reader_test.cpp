// The body length rule, the answer format and the log lines of the relay's HTTP front.
#include "relay/http_request_reader.h"

#include <cstdlib>
#include <ctime>
#include <regex>

#include <gtest/gtest.h>

#include "common/http/request_head.h"
#include "relay/relay_http_server.h"
#include "relay/request_log.h"

namespace vopa::relay {
namespace {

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
        EXPECT_STRNE(http::reason_phrase(status), "Unknown");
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
    EXPECT_EQ(http::escape_for_log("GET /a\r\nfake HTTP/1.1"), "GET /a\\x0d\\x0afake HTTP/1.1");
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vopa::relay
