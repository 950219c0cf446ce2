// Digests and the system's cryptographic random source.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hub/platform/bytes.h"

namespace vopa::platform {

class Crypto {
  public:
    virtual ~Crypto() = default;
    virtual Bytes sha1(std::string_view data) const = 0;
    virtual Bytes sha256(std::string_view data) const = 0;
    // Bytes from the cryptographic random source; throws when the source fails.
    virtual Bytes random_bytes(std::size_t count) const = 0;
};

// Lowercase hexadecimal form of bytes.
std::string hex(const Bytes& bytes);

}  // namespace vopa::platform
