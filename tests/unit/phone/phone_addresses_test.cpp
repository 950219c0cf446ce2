// Which address a phone is offered: the home network's, whatever holds the default route.
#include "hub/phone/phone_addresses.h"

#include <gtest/gtest.h>

namespace vopa::phone {
namespace {

using platform::NetworkAddress;
using Addresses = std::vector<std::string>;

// An interface entry that is up and none of loopback, tunnel or host-only, holding the default
// route only when asked.
NetworkAddress link(std::string name, std::string address, bool default_route = false) {
    NetworkAddress entry;
    entry.name = std::move(name);
    entry.address = std::move(address);
    entry.up = true;
    entry.default_route = default_route;
    return entry;
}
// Like link, with the tunnel flag set, as a VPN interface has it.
NetworkAddress tunnel(std::string name, std::string address, bool default_route = false) {
    NetworkAddress entry = link(std::move(name), std::move(address), default_route);
    entry.tunnel = true;
    return entry;
}
// The loopback interface: up and flagged loopback.
NetworkAddress loopback() {
    NetworkAddress entry = link("lo", "127.0.0.1");
    entry.loopback = true;
    return entry;
}

TEST(PhoneAddresses, TheHomeNetworkComesFirstAndTheOthersAreListed) {
    NetworkAddress docker = link("docker0", "172.17.0.1");
    // A host-only interface is offered, but after the others.
    docker.host_only = true;
    NetworkAddress down = link("eth1", "192.168.2.7");
    // A down interface is never offered.
    down.up = false;
    struct Case {
        const char* name;
        std::vector<NetworkAddress> addresses;
        Addresses offered;
    };
    // The default-route interface comes first unless it is a tunnel, which then follows the home
    // network; link-local addresses are left out, duplicates appear once, and when nothing else is
    // there the loopback address is offered.
    const Case cases[] = {
        {"no default route", {loopback(), link("eth0", "192.168.1.5")}, {"192.168.1.5"}},
        {"a VPN holds the default route",
         {loopback(), tunnel("wg0", "10.8.0.2", true), link("wlan0", "192.168.178.21")},
         {"192.168.178.21", "10.8.0.2"}},
        {"several interfaces",
         {loopback(), docker, link("wlan0", "192.168.178.21"), link("eth0", "192.168.178.20", true), down,
          link("eth2", "169.254.10.1"), link("usb0", "100.70.1.2")},
         {"192.168.178.20", "192.168.178.21", "100.70.1.2", "172.17.0.1"}},
        {"only loopback", {loopback()}, {"127.0.0.1"}},
        {"nothing readable", {}, {"127.0.0.1"}},
        {"the same address twice", {link("eth0", "10.0.0.4"), link("eth0:1", "10.0.0.4")}, {"10.0.0.4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reachable_addresses(c.addresses), c.offered) << c.name;
}

// The system's own list, read for real: its loopback interface is there and marked.
TEST(PhoneAddresses, TheSystemListsItsLoopbackInterface) {
    // Reads the machine's real interfaces; the loopback must be found, up, flagged and without the
    // default route.
    const std::vector<NetworkAddress> found = platform::ipv4_addresses();
    const auto loop = std::find_if(found.begin(), found.end(),
                                   [](const NetworkAddress& entry) { return entry.address == "127.0.0.1"; });
    ASSERT_NE(loop, found.end());
    EXPECT_TRUE(loop->loopback);
    EXPECT_TRUE(loop->up);
    EXPECT_FALSE(loop->default_route);
}

}  // namespace
}  // namespace vopa::phone
