// Read-only registry access through RegOpenKeyExW/RegQueryValueExW, with the 32- and 64-bit views.
#pragma once

#include "hub/platform/registry.h"

namespace vopa::platform {

class WindowsRegistry final : public Registry {
  public:
    std::optional<RegistryValue> read(RegistryRoot root, const std::string& key, const std::string& name,
                                      RegistryView view = RegistryView::Default) const override;
    std::vector<std::string> subkeys(RegistryRoot root, const std::string& key,
                                     RegistryView view = RegistryView::Default) const override;
};

}  // namespace vopa::platform
