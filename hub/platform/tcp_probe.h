// Whether something accepts TCP connections at an IPv4 address and port, within a time limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace vopa::platform {

// Connects and closes the connection at once; false on refusal, timeout or any other failure.
bool tcp_accepts(const std::string& ipv4, std::uint16_t port, std::chrono::milliseconds limit);

}  // namespace vopa::platform
