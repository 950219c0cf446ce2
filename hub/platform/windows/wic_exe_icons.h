// The shell's icon of a file, turned into PNG bytes by the Windows Imaging Component.
#pragma once

#include "hub/platform/exe_icons.h"

namespace vopa::platform {

// The large shell icon (normally 32x32) with its transparency. Callable from any thread: COM is set up
// for the duration of each call.
class WicExeIcons final : public ExeIcons {
  public:
    Bytes png_for(const std::filesystem::path& file) const override;
};

}  // namespace vopa::platform
