// Secret protection on Linux: AES-256-GCM under a random per-user key kept in a file only the user can read.
#pragma once

#include <filesystem>

#include "hub/platform/crypto.h"
#include "hub/platform/secret_protector.h"

namespace vopa::platform {

// Sealed form: 12-byte nonce, ciphertext, 16-byte tag. The key file is created on first protect with
// mode 0600; a key file that others can read, or one of the wrong size, is refused.
class AesGcmSecretProtector final : public SecretProtector {
  public:
    AesGcmSecretProtector(std::filesystem::path key_file, const Crypto& crypto)
        : key_file_(std::move(key_file)), crypto_(crypto) {}
    Bytes protect(const Bytes& plain) const override;
    Bytes unprotect(const Bytes& sealed) const override;

  private:
    Bytes read_key() const;
    Bytes read_or_create_key() const;

    std::filesystem::path key_file_;
    const Crypto& crypto_;
};

}  // namespace vopa::platform
