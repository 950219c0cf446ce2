// The guarded portal session: which addresses may stay open, the advertising hosts made unresolvable,
// and the navigation guard that closes every top-level page leaving the portal. The guard talks to the
// browser only through its loopback debugging endpoints.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/web/portal_rules.h"

namespace vopa::web {

// Advertising, ad-exchange, retargeting and content-recommendation networks.
const std::vector<std::string>& default_ad_hosts();

// "MAP host ~NOTFOUND, MAP *.host ~NOTFOUND, …" for each host in order.
std::string ad_resolver_rules(const std::vector<std::string>& hosts);

// The browser's own pages, the portal's blob addresses and any address on the portal's domain.
bool is_allowed_portal_url(std::string_view url, const PortalSite& portal);

inline constexpr std::chrono::milliseconds GUARD_PORT_WAIT{12'000};
inline constexpr std::chrono::milliseconds GUARD_PORT_POLL{150};
inline constexpr std::chrono::milliseconds GUARD_PASS_PAUSE{300};
inline constexpr std::chrono::milliseconds GUARD_NEW_PAGE_PAUSE{120};
inline constexpr std::chrono::milliseconds DEBUG_REQUEST_LIMIT{700};

// The port in the profile's "DevToolsActivePort" file (its first line), when there is one.
std::optional<int> read_debugging_port(const std::filesystem::path& profile);

// One request to the browser's debugging endpoint on 127.0.0.1; the body as text. Throws on any failure.
std::string debug_request(int port, const std::string& path, const std::string& method = "GET",
                          std::chrono::milliseconds limit = DEBUG_REQUEST_LIMIT);
// The same with the body parsed as JSON (null for an empty body). Throws on any failure.
Json debug_json(int port, const std::string& path, const std::string& method = "GET",
                std::chrono::milliseconds limit = DEBUG_REQUEST_LIMIT);

// One pass of the guard over the browser's targets: when every page has left the portal, the start
// page opens first; then each page that left is closed. Answers how many pages it closed.
int guard_pass(int port, const PortalSite& portal, std::stop_token stop);

// Runs until `stop` is requested (the browser ended): finds the debugging port, then guards every
// GUARD_PASS_PAUSE. Errors of a pass are ignored; without a port the session stays unguarded.
void run_navigation_guard(const std::filesystem::path& profile, const PortalSite& portal,
                          std::stop_token stop);

}  // namespace vopa::web
