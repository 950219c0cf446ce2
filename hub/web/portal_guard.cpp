// The guarded portal session.
#include "hub/web/portal_guard.h"

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "common/log.h"
#include "common/text.h"
#include "hub/net/http_client.h"
#include "hub/net/percent_encoding.h"
#include "hub/web/web_link.h"

namespace vopa::web {

namespace {

// Sleeps for `pause` unless a stop is requested first; answers whether to go on.
bool pause_for(std::chrono::milliseconds pause, const std::stop_token& stop) {
    // Nothing ever notifies this local condition variable and the predicate is always false, so
    // the wait ends only at the time-out or when the stop request wakes the stop_token overload.
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    woken.wait_for(lock, stop, pause, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

// The list is built once, on the first call.
const std::vector<std::string>& default_ad_hosts() {
    static const std::vector<std::string> hosts{"doubleclick.net",      "googlesyndication.com",
                                                "googleadservices.com", "adnxs.com",
                                                "criteo.com",           "criteo.net",
                                                "taboola.com",          "outbrain.com",
                                                "pubmatic.com",         "rubiconproject.com",
                                                "amazon-adsystem.com",  "adsrvr.org",
                                                "moatads.com"};
    return hosts;
}

// Each host is blocked both as itself and through a wildcard for its subdomains; an empty list
// gives "".
std::string ad_resolver_rules(const std::vector<std::string>& hosts) {
    std::string rules;
    for (const std::string& host : hosts) {
        if (!rules.empty()) rules += ", ";
        rules += "MAP " + host + " ~NOTFOUND, MAP *." + host + " ~NOTFOUND";
    }
    return rules;
}

bool is_allowed_portal_url(std::string_view url, const PortalSite& portal) {
    // The empty address and the browser's own pages are always allowed, so the guard never closes
    // a blank or internal tab.
    if (url.empty() || url == "about:blank" || url.starts_with("edge://") || url.starts_with("chrome://"))
        return true;
    if (url.starts_with("blob:")) {
        LinkParts origin;
        if (!split_link(portal.root, origin)) return false;
        std::string authority = to_lower_ascii(origin.authority);
        const std::string bare = authority.starts_with("www.") ? authority.substr(4) : authority;
        const std::string lower = to_lower_ascii(url);
        for (const std::string& host : {"www." + bare, bare})
            if (lower.starts_with("blob:" + origin.scheme + "://" + host + "/")) return true;
        return false;
    }
    LinkParts parts;
    // Any other address stays only when its host is the portal's domain or one of its subdomains;
    // an address that does not parse or has no host is closed.
    if (!split_link(url, parts) || parts.host.empty()) return false;
    return host_in_domain(parts.host, portal.domain);
}

// No file or no first line yields nullopt, which the caller treats as the browser not yet ready.
std::optional<int> read_debugging_port(const std::filesystem::path& profile) {
    std::ifstream file(profile / "DevToolsActivePort");
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    line = std::string(trim(line));
    // Checking for 1 to 5 digits first keeps stoi from throwing or overflowing; "99999" passes
    // this check and is then refused by the range test.
    if (line.empty() || line.size() > 5 || line.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int port = std::stoi(line);
    if (port <= 0 || port > 65535) return std::nullopt;
    return port;
}

std::string debug_request(int port, const std::string& path, const std::string& method,
                          std::chrono::milliseconds limit) {
    // The request goes only to the loopback address, with no proxy and no redirects, and its limit
    // covers both the wait for an answer and the whole transfer.
    const net::HttpResponse response = net::http_get({
        .url = "http://127.0.0.1:" + std::to_string(port) + path,
        .method = method,
        .headers = {{"Connection", "close"}},
        .time_limit = limit,
        .total_time_limit = limit,
        .max_body_bytes = 4 * 1024 * 1024,
        .sink = {},
        .follow_redirects = false,
        .no_proxy = true,
        .stop = {},
    });
    return repair_utf8(response.body);
}

Json debug_json(int port, const std::string& path, const std::string& method,
                std::chrono::milliseconds limit) {
    const std::string body = debug_request(port, path, method, limit);
    // An empty body yields null, which guard_pass treats like a non-array and leaves everything
    // open.
    if (trim(body).empty()) return nullptr;
    return Json::parse(body);
}

int guard_pass(int port, const PortalSite& portal, std::stop_token stop) {
    const Json targets = debug_json(port, "/json");
    if (!targets.is_array()) return 0;
    std::vector<std::string> bad;
    bool any_allowed = false;
    for (const Json& target : targets) {
        // Only targets of type "page" with an id are judged; every other kind of target is left
        // alone.
        if (!target.is_object() || json_text(target, "type") != "page" || json_text(target, "id").empty())
            continue;
        if (is_allowed_portal_url(json_text(target, "url"), portal)) {
            any_allowed = true;
        } else {
            bad.push_back(json_text(target, "id"));
        }
    }
    // With nothing to close, the pass sends no further request.
    if (bad.empty()) return 0;
    if (!any_allowed) {
        // The kiosk window must keep one page: the start page opens before the last page closes.
        debug_request(port, "/json/new?" + net::percent_encode(portal.root), "PUT");
        // A stop during the pause ends the pass before any page is closed.
        if (!pause_for(GUARD_NEW_PAGE_PAUSE, stop)) return 0;
    }
    int closed = 0;
    for (const std::string& id : bad) {
        // The answer is a short text, not JSON.
        debug_request(port, "/json/close/" + net::percent_encode(id));
        // This counts close requests that returned, not confirmed closings; a request that throws
        // ends the pass and reaches run_navigation_guard's catch.
        ++closed;
    }
    return closed;
}

void run_navigation_guard(const std::filesystem::path& profile, const PortalSite& portal,
                          std::stop_token stop) {
    std::optional<int> port;
    // The file is polled every GUARD_PORT_POLL until GUARD_PORT_WAIT passes: at most about 12 000
    // / 150 = 80 reads.
    const auto deadline = std::chrono::steady_clock::now() + GUARD_PORT_WAIT;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        port = read_debugging_port(profile);
        if (port) break;
        if (!pause_for(GUARD_PORT_POLL, stop)) return;
    }
    if (!port) {
        log::info("web", "no debugging port: the portal session runs unguarded");
        return;
    }
    // After the port is found, it is reused for every pass until the stop.
    while (!stop.stop_requested()) {
        try {
            guard_pass(*port, portal, stop);
        } catch (const std::exception& failure) {
            // A refused connection, a time-out or bad JSON: the next pass tries again.
            log::info("web", std::string("portal guard pass failed: ") + failure.what());
        }
        if (!pause_for(GUARD_PASS_PAUSE, stop)) return;
    }
}

}  // namespace vopa::web
