// The origins of the outside services and their overrides from the environment.
#include "hub/net/service_hosts.h"

#include <algorithm>

#include "common/text.h"

namespace vopa::net {

namespace {

bool host_character(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           c == '-' || c == '.' || c == '[' || c == ']' || c == ':';
}

}  // namespace

std::string normalized_origin(std::string_view text) {
    std::string origin(text);
    if (origin.ends_with('/')) origin.pop_back();
    const std::string lower = to_lower_ascii(origin);
    std::size_t start = 0;
    if (lower.starts_with("http://")) {
        start = 7;
    } else if (lower.starts_with("https://")) {
        start = 8;
    } else {
        return "";
    }
    const std::string_view authority = std::string_view(origin).substr(start);
    if (authority.empty() || authority.front() == ':' || !std::ranges::all_of(authority, host_character))
        return "";
    // A port, when present, is all digits (brackets keep an IPv6 address's colons apart).
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
            return "";
        if (bracket == std::string_view::npos &&
            authority.substr(0, colon).find(':') != std::string_view::npos)
            return "";
    }
    return origin;
}

ServiceHosts ServiceHosts::from_environment(const platform::Environment& env,
                                            std::vector<std::string>& problems) {
    ServiceHosts hosts;
    const auto apply = [&](std::string_view variable, std::string& origin) {
        const auto value = env.get(variable);
        if (!value || value->empty()) return;
        if (std::string normalized = normalized_origin(*value); !normalized.empty()) {
            origin = std::move(normalized);
        } else {
            problems.push_back(std::string(variable) +
                               " is not an origin like https://host:port and is ignored: " + *value);
        }
    };
    apply("VOPA_STEAM_CDN1_URL", hosts.steam_cdn1);
    apply("VOPA_STEAM_CDN2_URL", hosts.steam_cdn2);
    apply("VOPA_STEAMGRIDDB_URL", hosts.steamgriddb);
    apply("VOPA_RELAY_URL", hosts.relay);
    apply("VOPA_CRAZYGAMES_URL", hosts.crazygames);
    apply("VOPA_STEAM_API_URL", hosts.steam_api);
    apply("VOPA_CLOUD_RELEASES_URL", hosts.cloud_releases);
    return hosts;
}

}  // namespace vopa::net
