// Protection of small secrets for the current user (Windows DPAPI; Linux AES-256-GCM with a user key file).
#pragma once

#include "hub/platform/bytes.h"

namespace vopa::platform {

class SecretProtector {
  public:
    virtual ~SecretProtector() = default;
    // Both directions answer empty bytes on any failure; they never throw.
    virtual Bytes protect(const Bytes& plain) const = 0;
    virtual Bytes unprotect(const Bytes& sealed) const = 0;
};

}  // namespace vopa::platform
