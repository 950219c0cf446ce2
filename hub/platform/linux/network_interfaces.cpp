#include "hub/platform/network_interfaces.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace vopa::platform {

namespace {

// The interfaces /proc/net/route sends the default route (destination and mask 0) through.
std::set<std::string> default_route_interfaces() {
    std::set<std::string> names;
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // the heading
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refcnt, use, metric, mask;
        if (fields >> name >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask &&
            destination == "00000000" && mask == "00000000")
            names.insert(name);
    }
    return names;
}

// The link type the kernel reports (ARPHRD_*); -1 when unreadable.
int link_type(const std::string& name) {
    std::ifstream file("/sys/class/net/" + name + "/type");
    int type = -1;
    file >> type;
    return type;
}

bool starts_with_any(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) {
        if (name.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

std::vector<NetworkAddress> ipv4_addresses() {
    std::vector<NetworkAddress> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return found;
    const std::set<std::string> defaults = default_route_interfaces();
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
        NetworkAddress item;
        item.name = entry->ifa_name;
        item.address = text;
        item.up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // 65534 is ARPHRD_NONE (tun, WireGuard), 512 ARPHRD_PPP, 768+ the IP-in-IP and GRE tunnels.
        const int type = link_type(item.name);
        item.tunnel = (entry->ifa_flags & IFF_POINTOPOINT) != 0 || type == 65534 || type == 512 ||
                      (type >= 768 && type <= 783) ||
                      starts_with_any(item.name, {"tun", "wg", "ppp", "tailscale", "zt"});
        item.host_only =
            starts_with_any(item.name, {"docker", "br-", "virbr", "veth", "vmnet", "vboxnet", "lxc", "lxd"});
        item.default_route = defaults.count(item.name) > 0;
        found.push_back(std::move(item));
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace vopa::platform
