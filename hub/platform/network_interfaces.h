// The IPv4 addresses of this PC's network interfaces, and which interface carries the default route.
#pragma once

#include <string>
#include <vector>

namespace vopa::platform {

struct NetworkAddress {
    std::string name;     // the system's name ("eth0", "wlan0"; on Windows the adapter's friendly name)
    std::string address;  // dotted IPv4
    bool up = false;
    bool loopback = false;
    // A tunnel rather than a link to a network of devices: point-to-point links, VPN and tunnel
    // adapters (tun, WireGuard, PPP).
    bool tunnel = false;
    // A bridge or virtual adapter for containers and virtual machines on this PC (docker0, virbr0,
    // Hyper-V's vEthernet): reachable from this PC only.
    bool host_only = false;
    bool default_route = false;  // the IPv4 default route goes out through this interface
};

// Every IPv4 address of every interface; empty when the system does not tell.
std::vector<NetworkAddress> ipv4_addresses();

}  // namespace vopa::platform
