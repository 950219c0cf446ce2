// Environment variables through getenv.
#pragma once

#include "hub/platform/environment.h"

namespace vopa::platform {

class LinuxEnvironment final : public Environment {
  public:
    std::optional<std::string> get(std::string_view name) const override;
};

}  // namespace vopa::platform
