// Secret protection through DPAPI: the sealed bytes can be opened only by the same Windows user.
#pragma once

#include "hub/platform/secret_protector.h"

namespace vopa::platform {

class DpapiSecretProtector final : public SecretProtector {
  public:
    Bytes protect(const Bytes& plain) const override;
    Bytes unprotect(const Bytes& sealed) const override;
};

}  // namespace vopa::platform
