// The shared request and answer rules of the phone companion.
#include "hub/phone/phone_http.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "common/text.h"
#include "hub/platform/ip_address.h"

namespace vopa::phone {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::array<std::uint8_t, 4>> ipv4_of(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    return platform::ipv4_bytes(std::string(text));
}

std::optional<std::array<std::uint8_t, 16>> ipv6_of(std::string_view text) {
    if (text.empty() || text.size() > 45 || text.find(':') == std::string_view::npos) return std::nullopt;
    return platform::ipv6_bytes(std::string(text));
}

bool in_block(const std::array<std::uint8_t, 4>& a, std::uint32_t base, int bits) {
    const std::uint32_t value = (std::uint32_t{a[0]} << 24) | (std::uint32_t{a[1]} << 16) |
                                (std::uint32_t{a[2]} << 8) | std::uint32_t{a[3]};
    const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
    return (value & mask) == (base & mask);
}

constexpr std::uint32_t ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// The IANA IPv4 special-purpose blocks that are not globally reachable.
bool ipv4_private(const std::array<std::uint8_t, 4>& a) {
    if (in_block(a, ip(100, 64, 0, 0), 10)) return false;  // shared address space: treated as public
    if (in_block(a, ip(192, 0, 0, 9), 32) || in_block(a, ip(192, 0, 0, 10), 32)) return false;
    struct Block {
        std::uint32_t base;
        int bits;
    };
    static constexpr std::array<Block, 13> BLOCKS = {{{ip(0, 0, 0, 0), 8},
                                                      {ip(10, 0, 0, 0), 8},
                                                      {ip(127, 0, 0, 0), 8},
                                                      {ip(169, 254, 0, 0), 16},
                                                      {ip(172, 16, 0, 0), 12},
                                                      {ip(192, 0, 0, 0), 24},
                                                      {ip(192, 0, 2, 0), 24},
                                                      {ip(192, 168, 0, 0), 16},
                                                      {ip(198, 18, 0, 0), 15},
                                                      {ip(198, 51, 100, 0), 24},
                                                      {ip(203, 0, 113, 0), 24},
                                                      {ip(240, 0, 0, 0), 4},
                                                      {ip(255, 255, 255, 255), 32}}};
    for (const Block& block : BLOCKS) {
        if (in_block(a, block.base, block.bits)) return true;
    }
    return false;
}

std::optional<std::array<std::uint8_t, 4>> mapped_ipv4(const std::array<std::uint8_t, 16>& a) {
    for (int i = 0; i < 10; ++i) {
        if (a[i] != 0) return std::nullopt;
    }
    if (a[10] != 0xff || a[11] != 0xff) return std::nullopt;
    return std::array<std::uint8_t, 4>{a[12], a[13], a[14], a[15]};
}

bool ipv6_private(const std::array<std::uint8_t, 16>& a) {
    if (auto v4 = mapped_ipv4(a)) return ipv4_private(*v4);
    bool zero_head = true;
    for (int i = 0; i < 15; ++i) zero_head = zero_head && a[i] == 0;
    if (zero_head && (a[15] == 0 || a[15] == 1)) return true;  // :: and ::1
    if ((a[0] & 0xfe) == 0xfc) return true;                      // fc00::/7 unique local
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) return true;      // fe80::/10 link-local
    if (a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x0d && a[3] == 0xb8) return true;  // documentation
    return false;
}

}  // namespace

std::optional<std::string> PhoneRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (same_name(key, name)) return value;
    }
    return std::nullopt;
}

std::string PhoneRequest::query_value(std::string_view name) const {
    const auto found = query.find(std::string(name));
    return found == query.end() ? std::string() : found->second;
}

std::string PhoneResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (same_name(key, name)) return value;
    }
    return {};
}

void PhoneResponse::set_header(std::string name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (same_name(key, name)) {
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

void add_standard_headers(PhoneResponse& response) {
    std::vector<std::pair<std::string, std::string>> own = std::move(response.headers);
    response.headers.clear();
    const auto keep = [&own](std::string_view name) {
        for (const auto& [key, value] : own) {
            if (same_name(key, name)) return true;
        }
        return false;
    };
    if (!keep("Content-Type")) response.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    if (!keep("Cache-Control")) response.headers.emplace_back("Cache-Control", "no-store");
    if (!keep("Referrer-Policy")) response.headers.emplace_back("Referrer-Policy", "no-referrer");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    response.headers.emplace_back("X-Frame-Options", "DENY");
    for (auto& header : own) {
        if (same_name(header.first, "X-Content-Type-Options") || same_name(header.first, "X-Frame-Options"))
            continue;
        response.headers.push_back(std::move(header));
    }
}

PhoneResponse json_response(int status, const Json& body) {
    PhoneResponse response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    // Non-ASCII stays as it is; invalid UTF-8 in a text is replaced rather than failing the answer.
    response.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    return response;
}

PhoneResponse html_response(int status, std::string body) {
    PhoneResponse response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
    response.body = std::move(body);
    return response;
}

PhoneResponse error_response(int status, std::string_view text) {
    return json_response(status, Json{{"error", std::string(text)}});
}

std::optional<std::map<std::string, std::string>> parse_cookies(std::string_view header) {
    std::map<std::string, std::string> cookies;
    while (!header.empty()) {
        const std::size_t end = header.find(';');
        std::string_view pair = trimmed(header.substr(0, end));
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        std::string_view name = trimmed(pair.substr(0, equals));
        std::string_view value = trimmed(pair.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        for (char c : name) {
            const auto u = static_cast<unsigned char>(c);
            if (u <= 32 || u >= 127 || std::strchr("()<>@,;:\\\"/[]?={}", c) != nullptr) return std::nullopt;
        }
        for (char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 32 || u == 127 || c == '"' || c == ',' || c == ';' || c == '\\') return std::nullopt;
        }
        cookies.emplace(std::string(name), std::string(value));
    }
    return cookies;
}

Json body_object(std::string_view body) {
    if (body.empty()) return Json::object();
    // Invalid UTF-8 is replaced, as a lenient decoder would, before the JSON is read.
    const std::string text = repair_utf8(body);
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Json::object();
    return parsed;
}

std::size_t body_bytes_to_read(const std::optional<std::string>& content_length) {
    if (!content_length) return 0;
    const std::string_view text = trimmed(*content_length);
    if (text.empty() || text.front() == '-') return 0;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range && end == text.data() + text.size()) return BODY_LIMIT_BYTES;
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value < BODY_LIMIT_BYTES ? static_cast<std::size_t>(value) : BODY_LIMIT_BYTES;
}

bool is_ip_address(std::string_view text) { return ipv4_of(text).has_value() || ipv6_of(text).has_value(); }

bool is_private_address(std::string_view address) {
    if (auto v4 = ipv4_of(address)) return ipv4_private(*v4);
    if (auto v6 = ipv6_of(address)) return ipv6_private(*v6);
    return false;
}

bool is_loopback_address(std::string_view address) {
    if (auto v4 = ipv4_of(address)) return (*v4)[0] == 127;
    if (auto v6 = ipv6_of(address)) {
        if (auto mapped = mapped_ipv4(*v6)) return (*mapped)[0] == 127;
        for (int i = 0; i < 15; ++i) {
            if ((*v6)[i] != 0) return false;
        }
        return (*v6)[15] == 1;
    }
    return false;
}

std::string client_group(std::string_view address) {
    const auto v6 = ipv6_of(address);
    if (!v6) return std::string(address);
    if (const auto mapped = mapped_ipv4(*v6)) {
        char text[16];
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", (*mapped)[0], (*mapped)[1], (*mapped)[2],
                      (*mapped)[3]);
        return text;
    }
    // One subscriber gets a whole /64: its addresses count as one client.
    char text[48];
    std::snprintf(text, sizeof text, "%x:%x:%x:%x::/64", ((*v6)[0] << 8) | (*v6)[1],
                  ((*v6)[2] << 8) | (*v6)[3], ((*v6)[4] << 8) | (*v6)[5], ((*v6)[6] << 8) | (*v6)[7]);
    return text;
}

std::string client_key(const PhoneRequest& request, bool tunnel_running) {
    if (tunnel_running && is_loopback_address(request.peer)) {
        if (const auto forwarded = request.header("CF-Connecting-IP")) {
            const std::string_view value = trimmed(*forwarded);
            if (is_ip_address(value)) return client_group(value);
        }
    }
    return client_group(request.peer);
}

bool through_tunnel(const PhoneRequest& request, bool tunnel_running) {
    return tunnel_running && is_loopback_address(request.peer) &&
           request.header("CF-Connecting-IP").has_value();
}

bool equal_in_constant_time(std::string_view a, std::string_view b) {
    // The length of the expected value is no secret; the comparison runs over the longer text.
    const std::size_t length = a.size() > b.size() ? a.size() : b.size();
    unsigned difference = a.size() == b.size() ? 0U : 1U;
    for (std::size_t i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}

namespace {

struct HostName {
    std::string name;  // lower-case; an IPv6 literal without its brackets
    int port = 0;      // 0: none given
};

// "name", "name:port", "[v6]" or "[v6]:port"; nothing for anything else.
std::optional<HostName> parse_host(std::string_view text) {
    text = trimmed(text);
    HostName host;
    std::string_view port;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host.name = to_lower_ascii(text.substr(1, close - 1));
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        if (!rest.empty()) port = rest.substr(1);
        if (!ipv6_of(host.name)) return std::nullopt;
    } else {
        const auto colon = text.find(':');
        host.name = to_lower_ascii(text.substr(0, colon));
        if (colon != std::string_view::npos) port = text.substr(colon + 1);
    }
    if (host.name.empty()) return std::nullopt;
    if (!port.empty() || text.ends_with(':')) {
        if (port.empty() || port.size() > 5) return std::nullopt;
        for (const char c : port) {
            if (c < '0' || c > '9') return std::nullopt;
            host.port = host.port * 10 + (c - '0');
        }
        if (host.port == 0 || host.port > 65535) return std::nullopt;
    }
    return host;
}

}  // namespace

std::string host_of_url(std::string_view url) {
    for (const std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (!to_lower_ascii(url.substr(0, scheme.size())).starts_with(scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        const std::optional<HostName> host = parse_host(rest.substr(0, rest.find_first_of("/?#")));
        return host ? host->name : std::string();
    }
    return {};
}

bool host_is_ours(const PhoneRequest& request, std::string_view tunnel_host) {
    const auto header = request.header("Host");
    if (!header) return false;
    const std::optional<HostName> host = parse_host(*header);
    if (!host) return false;
    if (!tunnel_host.empty() && host->name == to_lower_ascii(tunnel_host))
        return host->port == 0 || host->port == 443;
    if (host->name != "localhost" && !is_ip_address(host->name)) return false;
    if (request.local_port == 0) return true;
    return (host->port == 0 ? 80 : host->port) == request.local_port;
}

CrossSite cross_site_check(const PhoneRequest& request, std::string_view tunnel_host) {
    const auto type = request.header("Content-Type");
    const std::string media =
        type ? to_lower_ascii(trimmed(std::string_view(*type).substr(0, type->find(';')))) : "";
    if (media != "application/json") return CrossSite::NOT_JSON;
    if (const auto site = request.header("Sec-Fetch-Site")) {
        const std::string value = to_lower_ascii(trimmed(*site));
        if (value != "same-origin" && value != "none") return CrossSite::FOREIGN_ORIGIN;
    }
    if (const auto origin = request.header("Origin")) {
        const std::string value = to_lower_ascii(trimmed(*origin));
        const std::string host = to_lower_ascii(trimmed(request.header("Host").value_or("")));
        const bool own = !host.empty() && (value == "http://" + host || value == "https://" + host);
        const bool tunnel = !tunnel_host.empty() && value == "https://" + to_lower_ascii(tunnel_host);
        if (!own && !tunnel) return CrossSite::FOREIGN_ORIGIN;
    }
    return CrossSite::ALLOWED;
}

}  // namespace vopa::phone
