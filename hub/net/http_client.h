// The hub's HTTP client: blocking GET and POST requests over libcurl, made from worker threads only.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vopa::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Bodies above this are refused unless a request sets its own cap.
inline constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 32 * 1024 * 1024;

struct HttpResponse;

// Receives the body as it arrives, with the response's status, content type and final URL filled in
// (its body stays empty). Returning false ends the transfer early without an error.
using BodySink = std::function<bool(const HttpResponse& head, std::string_view chunk)>;

struct HttpRequest {
    std::string url;
    // "GET" or another method without a request body ("PUT" for browser debugging endpoints); http_post
    // sends a POST with its body whatever this says.
    std::string method = "GET";
    // Sent as given; when empty, the hub's User-Agent alone is sent.
    HttpHeaders headers{};
    // Applies to connecting and to every wait for more data, not to the whole transfer.
    std::chrono::milliseconds time_limit{10'000};
    // A limit for the whole request, redirects included; zero: none.
    std::chrono::milliseconds total_time_limit{0};
    std::size_t max_body_bytes = DEFAULT_MAX_BODY_BYTES;
    // With a sink, a body over the cap is cut at the cap and the transfer ends without an error.
    BodySink sink{};
    // Follows redirects (http and https only).
    bool follow_redirects = true;
    // Never through a proxy (loopback endpoints).
    bool no_proxy = false;
    // A stop request ends the transfer within about a second (the hub closing).
    std::stop_token stop{};
};

struct HttpResponse {
    long status = 0;
    std::string body;
    // The Content-Type header lowercased, "" when the answer has none.
    std::string content_type;
    // The URL of the answer after redirects.
    std::string final_url;
    // The answer's Content-Length, -1 when it has none (filled in for sinks).
    long long content_length = -1;
};

// Network failures, HTTP error statuses, oversized bodies and stop requests.
class HttpError : public std::runtime_error {
  public:
    // What kind of failure it was, for callers that tell the user in their own words.
    enum class Kind { OTHER, CANNOT_CONNECT, TIMED_OUT, STATUS };

    explicit HttpError(const std::string& what, long status = 0)
        : std::runtime_error(what), status_(status), kind_(status > 0 ? Kind::STATUS : Kind::OTHER) {}
    HttpError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    // The HTTP status of a refused request, 0 for every other failure.
    long status() const { return status_; }
    Kind kind() const { return kind_; }

  private:
    long status_ = 0;
    Kind kind_ = Kind::OTHER;
};

// "VopaGameHub/1.0.0": the product name without spaces, a slash and the version.
std::string user_agent();

// One GET: redirects followed (http and https only), proxies from the environment, the system's CA
// roots, compressed answers accepted. Throws HttpError for a status of 400 or above.
HttpResponse http_get(const HttpRequest& request);

// One POST of `body` (sent as given; the request's headers name its type), otherwise like http_get.
HttpResponse http_post(const HttpRequest& request, const std::string& body);

// The body and lowercased content type of one GET; the hub's User-Agent is sent when `headers` is
// empty. Throws HttpError.
std::pair<std::string, std::string> download_bytes(
    const std::string& url, const HttpHeaders& headers = {},
    std::chrono::milliseconds time_limit = std::chrono::seconds(10), std::stop_token stop = {});

}  // namespace vopa::net
