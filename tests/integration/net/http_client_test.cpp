// The hub's HTTP client against a local server: headers, redirects, errors, limits and stopping.
#include "hub/net/http_client.h"

#include <chrono>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/fake_http_server.h"
#include "tests/support/wait.h"

namespace vopa::net {
namespace {

using namespace std::chrono_literals;
using test::FakeHttpServer;

TEST(HttpClient, SendsTheHubUserAgentUnlessHeadersAreGiven) {
    FakeHttpServer server;
    server.answer("/a", {.content_type = "Image/JPEG; Charset=X", .body = "abc"});
    const HttpResponse plain = http_get({.url = server.origin() + "/a"});
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(plain.body, "abc");
    EXPECT_EQ(plain.content_type, "image/jpeg; charset=x");

    http_get({.url = server.origin() + "/a", .headers = {{"Authorization", "Bearer k"}, {"X-Other", "1"}}});
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].headers.find("User-Agent")->second, "VopaGameHub/1.0.0");
    EXPECT_EQ(seen[1].headers.find("Authorization")->second, "Bearer k");
    EXPECT_EQ(seen[1].headers.count("User-Agent"), 0U);  // given headers replace the default
}

TEST(HttpClient, FollowsRedirects) {
    FakeHttpServer server;
    server.answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    server.answer("/new", {.content_type = "image/png", .body = "png"});
    EXPECT_EQ(http_get({.url = server.origin() + "/old"}).body, "png");
}

TEST(HttpClient, RefusesWhatIsNotAUsableAnswer) {
    FakeHttpServer server;
    server.answer("/missing", {.status = 404, .body = "gone"});
    server.answer("/broken", {.status = 500});
    server.answer("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.answer("/big", {.body = std::string(2048, 'x')});
    server.answer("/slow", {.body = "late", .delay = 2500ms});

    EXPECT_THROW(http_get({.url = server.origin() + "/missing"}), HttpError);
    EXPECT_THROW(http_get({.url = server.origin() + "/broken"}), HttpError);
    EXPECT_THROW(http_get({.url = server.origin() + "/to-file"}), HttpError);
    EXPECT_THROW(http_get({.url = server.origin() + "/big", .max_body_bytes = 1024}), HttpError);
    EXPECT_THROW(http_get({.url = server.origin() + "/slow", .time_limit = 1s}), HttpError);
    EXPECT_THROW(http_get({.url = "http://127.0.0.1:1/refused"}), HttpError);
    EXPECT_THROW(http_get({.url = "ftp://127.0.0.1/x"}), HttpError);
}

TEST(HttpClient, AStopRequestEndsAWaitingRequest) {
    FakeHttpServer server;
    // The answer comes long after the stop: a client that ignored the stop would receive it.
    server.answer("/slow", {.body = "late", .delay = 3000ms});
    std::stop_source stop;
    std::thread stopper([&] {
        // Stop once the server holds the request, so the stop meets a transfer under way.
        test::wait_until([&] { return !server.seen().empty(); }, 30s);
        stop.request_stop();
    });
    try {
        http_get({.url = server.origin() + "/slow", .time_limit = 10s, .stop = stop.get_token()});
        ADD_FAILURE() << "the request waited for the answer despite the stop";
    } catch (const HttpError& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("request stopped"));
    }
    stopper.join();
}

}  // namespace
}  // namespace vopa::net
