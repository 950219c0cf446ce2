// A reversible, visibly fake protection for tests; can be told to fail like a refusing system would.
#pragma once

#include "hub/platform/secret_protector.h"

namespace vopa::platform {

class FakeSecretProtector final : public SecretProtector {
  public:
    bool fail = false;

    Bytes protect(const Bytes& plain) const override {
        if (fail) return {};
        Bytes out = to_bytes("SEALED:");
        for (std::uint8_t b : plain)
            out.push_back(b ^ 0x5a);
        return out;
    }
    Bytes unprotect(const Bytes& sealed) const override {
        const Bytes prefix = to_bytes("SEALED:");
        if (fail || sealed.size() < prefix.size() ||
            !std::equal(prefix.begin(), prefix.end(), sealed.begin())) {
            return {};
        }
        Bytes out;
        for (auto it = sealed.begin() + static_cast<std::ptrdiff_t>(prefix.size()); it != sealed.end();
             ++it) {
            out.push_back(*it ^ 0x5a);
        }
        return out;
    }
};

}  // namespace vopa::platform
