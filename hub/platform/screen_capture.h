// Screenshots of the primary monitor or of the whole virtual screen, downscaled on capture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vopa::platform {

enum class CaptureArea { Primary, AllMonitors };

struct ScreenFrame {
    int width = 0;
    int height = 0;
    int origin_x = 0;  // position of the captured area on the virtual screen
    int origin_y = 0;
    int source_width = 0;  // size before downscaling
    int source_height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // Nothing when no screen can be read. max_width limits the frame width (keeping the aspect ratio).
    virtual std::optional<ScreenFrame> capture(CaptureArea area, int max_width) = 0;
};

}  // namespace vopa::platform
