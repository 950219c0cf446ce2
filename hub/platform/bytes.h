// Raw byte buffers exchanged with the platform layer (protected secrets, digests, pictures).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::platform {

using Bytes = std::vector<std::uint8_t>;

inline Bytes to_bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string to_string(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace vopa::platform
