// One request to the phone companion and its answer, independent of the HTTP library, with the rules
// every route shares: header and cookie reading, the body rule, the peer rule and the client key.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/json.h"

namespace vopa::phone {

inline constexpr std::size_t BODY_LIMIT_BYTES = 65536;

struct PhoneRequest {
    std::string method;  // "GET" or "POST"
    std::string path;    // the path part of the target, without the query
    std::multimap<std::string, std::string> query;
    std::vector<std::pair<std::string, std::string>> headers;  // names as sent
    std::string body;                                          // at most BODY_LIMIT_BYTES
    std::string peer;                                          // the connection's peer address
    int local_port = 0;  // the port the connection came in on; 0: unknown (not checked)

    // The first header of this name (compared without regard to case), or nothing.
    std::optional<std::string> header(std::string_view name) const;
    // The first query parameter of this name, or "".
    std::string query_value(std::string_view name) const;
};

// Writes bytes of a streamed body to the phone's connection; false when the connection is gone. Writing
// nothing (size 0) only asks whether the phone is still there, so a stream with nothing to send can end.
using BodyWriter = std::function<bool(const char* data, std::size_t size)>;

struct PhoneResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;  // in sending order
    std::string body;
    // A body without a length, written after the headers until this returns (the connection then
    // closes); when set, `body` is not sent.
    std::function<void(const BodyWriter&)> stream;

    std::string header(std::string_view name) const;
    void set_header(std::string name, std::string value);  // replaces one of the same name
};

// The standard answers: the shared headers, then the content type and "Cache-Control: no-store".
PhoneResponse json_response(int status, const Json& body);
PhoneResponse html_response(int status, std::string body);
PhoneResponse error_response(int status, std::string_view text);
// Adds the headers every answer carries (those a route set itself are kept).
void add_standard_headers(PhoneResponse& response);

// The cookies of a `Cookie` header; nothing when it cannot be parsed.
std::optional<std::map<std::string, std::string>> parse_cookies(std::string_view header);
// The body as a JSON object: an empty object when it is empty or is not a JSON object.
Json body_object(std::string_view body);
// How many body bytes to read for a `Content-Length` value (missing, negative or not a number: 0).
std::size_t body_bytes_to_read(const std::optional<std::string>& content_length);

// Whether an address is private in the sense of the peer rule: not globally reachable (RFC 1918,
// loopback, link-local, the other special-purpose blocks), except the shared space 100.64.0.0/10.
// IPv6 loopback, link-local and unique-local count as private; IPv4-mapped IPv6 follows IPv4.
bool is_private_address(std::string_view address);
bool is_loopback_address(std::string_view address);
bool is_ip_address(std::string_view text);
// The rate limits' client key: while the tunnel runs, `CF-Connecting-IP` (trimmed, a valid address)
// of a connection from the loopback address, where the tunnel tool connects from; otherwise the peer.
// IPv6 clients count by their /64 ("2001:db8:1:2::/64"), IPv4-mapped ones by their IPv4 address.
std::string client_key(const PhoneRequest& request, bool tunnel_running);
std::string client_group(std::string_view address);

// Whether the request came through the running tunnel tool: from the loopback address with the
// client's address in `CF-Connecting-IP`.
bool through_tunnel(const PhoneRequest& request, bool tunnel_running);

// The host name of an "http(s)://host[:port]/…" address, "" for anything else.
std::string host_of_url(std::string_view url);

// Whether the request names this server in its `Host`: `localhost` or an IP literal with the port the
// connection came in on, or the tunnel's host name (`tunnel_host`, "" when there is none). A web page
// whose name an attacker rebinds to this PC's address carries that name and is refused.
bool host_is_ours(const PhoneRequest& request, std::string_view tunnel_host);
// Why a state-changing request (POST) is refused as cross-site, or "" when it may go on: its body must
// be declared JSON, and a browser's `Origin` and `Sec-Fetch-Site` must name this server's own pages.
// Clients that are no browser send neither header.
enum class CrossSite { ALLOWED, NOT_JSON, FOREIGN_ORIGIN };
CrossSite cross_site_check(const PhoneRequest& request, std::string_view tunnel_host);

// Whether a and b are equal, in time independent of where they differ.
bool equal_in_constant_time(std::string_view a, std::string_view b);

}  // namespace vopa::phone
