// Linux has no registry: every read finds nothing.
#pragma once

#include "hub/platform/registry.h"

namespace vopa::platform {

class NoRegistry final : public Registry {
  public:
    std::optional<RegistryValue> read(RegistryRoot, const std::string&, const std::string&,
                                      RegistryView) const override {
        return std::nullopt;
    }
    std::vector<std::string> subkeys(RegistryRoot, const std::string&, RegistryView) const override {
        return {};
    }
};

}  // namespace vopa::platform
