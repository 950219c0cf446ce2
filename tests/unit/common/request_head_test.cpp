// Request heads as the HTTP servers read them, and whether a client takes gzip.
#include "common/http/request_head.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/http/gzip.h"

namespace vopa::http {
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

TEST(AcceptsGzip, NamedOrThroughAStarUnlessWeightedZero) {
    const std::pair<const char*, bool> cases[] = {
        {"gzip", true},
        {"deflate, gzip, br, zstd", true},  // what libcurl sends for CURLOPT_ACCEPT_ENCODING ""
        {"GZip;q=0.5", true},
        {"x-gzip", true},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"gzip;q=0.001", true},
        {"*", true},
        {"*;q=0", false},
        {"gzip;q=0, *", false},  // a named coding wins over the star
        {"deflate, br", false},
        {"identity", false},
        {"", false},
        {"gzipped", false},
    };
    for (const auto& [value, expected] : cases) {
        const std::string header = value;
        EXPECT_EQ(accepts_gzip(&header), expected) << value;
    }
    EXPECT_FALSE(accepts_gzip(nullptr));
}

}  // namespace
}  // namespace vopa::http
