// The icon the system shows for an executable (or any file), as PNG bytes.
#pragma once

#include <filesystem>

#include "hub/platform/bytes.h"

namespace vopa::platform {

class ExeIcons {
  public:
    virtual ~ExeIcons() = default;
    // The shell's associated icon of an executable (or any file) at its standard size, as PNG bytes.
    // Empty when the file does not exist, has no icon, or the system cannot extract one.
    virtual Bytes png_for(const std::filesystem::path& file) const = 0;
};

}  // namespace vopa::platform
