// Environment variables through GetEnvironmentVariableW (names compare case-insensitively).
#pragma once

#include "hub/platform/environment.h"

namespace vopa::platform {

class WindowsEnvironment final : public Environment {
  public:
    std::optional<std::string> get(std::string_view name) const override;
};

}  // namespace vopa::platform
