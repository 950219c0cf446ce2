// Numeric IP address texts read by the system's own parser (inet_pton).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vopa::platform {

// The four bytes of a dotted IPv4 address; nothing for any other text.
std::optional<std::array<std::uint8_t, 4>> ipv4_bytes(const std::string& text);
// The sixteen bytes of an IPv6 address; nothing for any other text.
std::optional<std::array<std::uint8_t, 16>> ipv6_bytes(const std::string& text);

}  // namespace vopa::platform
