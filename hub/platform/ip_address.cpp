// IP address texts through inet_pton, which both systems have (POSIX <arpa/inet.h>, Winsock <ws2tcpip.h>).
#include "hub/platform/ip_address.h"

#include <cstring>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

namespace vopa::platform {

std::optional<std::array<std::uint8_t, 4>> ipv4_bytes(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &address, 4);
    return bytes;
}

std::optional<std::array<std::uint8_t, 16>> ipv6_bytes(const std::string& text) {
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::memcpy(bytes.data(), &address, 16);
    return bytes;
}

}  // namespace vopa::platform
