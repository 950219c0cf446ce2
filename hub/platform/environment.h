// Read access to the process environment, replaceable by a fixed map in tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vopa::platform {

class Environment {
  public:
    virtual ~Environment() = default;
    // The value of an environment variable, or nothing when it is not set. Names compare the way the
    // system compares them (case-insensitive on Windows).
    virtual std::optional<std::string> get(std::string_view name) const = 0;
};

}  // namespace vopa::platform
