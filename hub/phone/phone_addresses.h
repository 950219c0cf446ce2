// Which of this PC's addresses a phone is offered: the home network's first.
#pragma once

#include <string>
#include <vector>

#include "hub/platform/network_interfaces.h"

namespace vopa::phone {

// The addresses phones may reach this PC at, best first: private addresses (10/8, 172.16/12,
// 192.168/16) of interfaces that are up and lead to a network of devices, the default route's first;
// then other addresses of such interfaces; then VPN and tunnel addresses; then addresses of bridges
// for containers and virtual machines. Loopback, link-local and down interfaces are left out;
// "127.0.0.1" when nothing else is left.
std::vector<std::string> reachable_addresses(const std::vector<platform::NetworkAddress>& addresses);

}  // namespace vopa::phone
