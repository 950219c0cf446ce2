// The adapters' IPv4 addresses through GetAdaptersAddresses; the default route's adapter through
// GetBestInterface towards an address outside every local network.
#include "hub/platform/network_interfaces.h"

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
// clang-format on

#include <algorithm>
#include <cwctype>
#include <vector>

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

namespace {

bool mentions(std::wstring text, std::initializer_list<const wchar_t*> words) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return std::any_of(words.begin(), words.end(),
                       [&text](const wchar_t* word) { return text.find(word) != std::wstring::npos; });
}

}  // namespace

std::vector<NetworkAddress> ipv4_addresses() {
    std::vector<NetworkAddress> found;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(
            AF_INET, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER, nullptr,
            reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR) return found;

    // The adapter the system would send to a public address through: the default route's.
    DWORD best = 0;
    const bool have_best = GetBestInterface(inet_addr("1.1.1.1"), &best) == NO_ERROR;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter != nullptr;
         adapter = adapter->Next) {
        const std::wstring description = adapter->Description != nullptr ? adapter->Description : L"";
        const std::wstring friendly = adapter->FriendlyName != nullptr ? adapter->FriendlyName : L"";
        for (auto* unicast = adapter->FirstUnicastAddress; unicast != nullptr; unicast = unicast->Next) {
            const sockaddr* raw = unicast->Address.lpSockaddr;
            if (raw == nullptr || raw->sa_family != AF_INET) continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(raw);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
            NetworkAddress item;
            item.name = to_utf8(friendly);
            item.address = text;
            item.up = adapter->OperStatus == IfOperStatusUp;
            item.loopback = adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
            item.tunnel =
                adapter->IfType == IF_TYPE_TUNNEL || adapter->IfType == IF_TYPE_PPP ||
                mentions(description, {L"vpn", L"tap-windows", L"wireguard", L"wintun", L"tailscale"});
            item.host_only =
                mentions(friendly + L" " + description,
                         {L"vethernet", L"hyper-v", L"virtualbox host-only", L"vmware network adapter"});
            item.default_route = have_best && adapter->IfIndex == best;
            found.push_back(std::move(item));
        }
    }
    return found;
}

}  // namespace vopa::platform
