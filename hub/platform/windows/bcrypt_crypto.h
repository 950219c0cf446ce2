// Digests and randomness through Windows CNG (BCrypt).
#pragma once

#include "hub/platform/crypto.h"

namespace vopa::platform {

class BcryptCrypto final : public Crypto {
  public:
    Bytes sha1(std::string_view data) const override;
    Bytes sha256(std::string_view data) const override;
    Bytes random_bytes(std::size_t count) const override;
};

}  // namespace vopa::platform
