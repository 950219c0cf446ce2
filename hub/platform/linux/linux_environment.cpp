// Environment variables through getenv.
#include "hub/platform/linux/linux_environment.h"

#include <cstdlib>

namespace vopa::platform {

std::optional<std::string> LinuxEnvironment::get(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace vopa::platform
