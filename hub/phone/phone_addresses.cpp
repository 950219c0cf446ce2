/*
 * Picks the IPv4 addresses a phone could reach the hub at, best first. reachable_addresses skips
 * interfaces that are down or loopback, entries that are not plain dotted IPv4, and unusable
 * ranges. It ranks the rest: home-network ranges 0, other addresses 1, tunnels 2, host-only
 * adapters 3. It keeps the first entry of any repeated address and sorts by rank, putting the
 * default route first within a rank.
 */
#include "hub/phone/phone_addresses.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vopa::phone {

namespace {

// The four numbers of a dotted IPv4 address; false for anything else.
bool octets(const std::string& address, std::array<unsigned, 4>& out) {
    char end = 0;
    return std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &out[0], &out[1], &out[2], &out[3], &end) == 4 &&
           std::all_of(out.begin(), out.end(), [](unsigned part) { return part <= 255; });
}

bool home_network(const std::array<unsigned, 4>& a) {
    return a[0] == 10 || (a[0] == 172 && a[1] >= 16 && a[1] <= 31) || (a[0] == 192 && a[1] == 168);
}

bool unusable(const std::array<unsigned, 4>& a) {
    // Refuses 0.x, 127.x, link-local 169.254.x and everything from 224 up (multicast and
    // reserved).
    return a[0] == 0 || a[0] == 127 || (a[0] == 169 && a[1] == 254) || a[0] >= 224;
}

}  // namespace

std::vector<std::string> reachable_addresses(const std::vector<platform::NetworkAddress>& addresses) {
    struct Ranked {
        int rank;
        bool default_route;
        std::string address;
    };
    std::vector<Ranked> ranked;
    for (const platform::NetworkAddress& entry : addresses) {
        std::array<unsigned, 4> parts{};
        if (!entry.up || entry.loopback || !octets(entry.address, parts) || unusable(parts)) continue;
        int rank = 1;
        // Host-only is tested first, so a host-only adapter on 192.168.x still ranks 3, not 0.
        if (entry.host_only) {
            rank = 3;
        } else if (entry.tunnel) {
            rank = 2;
        } else if (home_network(parts)) {
            rank = 0;
        }
        if (std::none_of(ranked.begin(), ranked.end(),
                         [&entry](const Ranked& seen) { return seen.address == entry.address; }))
            ranked.push_back({rank, entry.default_route, entry.address});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.default_route && !b.default_route;
    });
    std::vector<std::string> chosen;
    for (const Ranked& entry : ranked)
        chosen.push_back(entry.address);
    // An empty result falls back to loopback, so callers always get at least one address.
    if (chosen.empty()) chosen.emplace_back("127.0.0.1");
    return chosen;
}

}  // namespace vopa::phone
