// The icon of an executable or shortcut as PNG bytes.
#pragma once

#include <filesystem>

#include "hub/platform/bytes.h"

namespace vopa::platform {

class ExeIcons {
  public:
    virtual ~ExeIcons() = default;
    // Empty when the file has no icon or the system cannot extract one.
    virtual Bytes png_for(const std::filesystem::path& file, int size) const = 0;
};

}  // namespace vopa::platform
