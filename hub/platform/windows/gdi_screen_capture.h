// Screen capture on Windows through GDI: the screen stretched with halftoning onto a bitmap of the
// frame size (so the scaling costs nothing extra), layered windows included, read back as 24-bit rows.
#pragma once

#include "hub/platform/screen_capture.h"

namespace vopa::platform {

class GdiScreenCapture final : public ScreenCapture {
  public:
    std::optional<ScreenRect> screen_rect(CaptureArea area) override;
    CaptureResult capture(CaptureArea area, int max_width) override;
};

}  // namespace vopa::platform
