// Screenshots of the primary monitor or of the whole virtual screen, downscaled on capture.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace vopa::platform {

enum class CaptureArea { Primary, AllMonitors };

// A rectangle on the virtual screen in physical pixels; left and top can be negative where a monitor
// lies left of or above the primary one.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class PixelOrder { Rgb, Bgr };

struct ScreenFrame {
    int width = 0;
    int height = 0;
    int origin_x = 0;  // position of the captured area on the virtual screen
    int origin_y = 0;
    int source_width = 0;  // size before downscaling
    int source_height = 0;
    PixelOrder order = PixelOrder::Rgb;
    int stride = 0;  // bytes from one row to the next; at least width * 3 (rows may be padded)
    std::vector<std::uint8_t> pixels;  // stride * height bytes, rows top to bottom, 3 bytes a pixel
};

// Why no frame could be taken, in the order the capture steps can fail.
enum class CaptureError { NoScreen, NoBuffer, CaptureFailed, ReadFailed };

struct CaptureResult {
    std::optional<ScreenFrame> frame;
    CaptureError error = CaptureError::NoScreen;  // meaningful only without a frame
};

// The frame size for a screen of width x height shown at most max_width wide: only ever scaled down,
// keeping the aspect ratio, never below one pixel.
struct FrameSize {
    int width = 1;
    int height = 1;
};
inline FrameSize scaled_frame_size(int width, int height, int max_width) {
    if (width <= 0 || height <= 0) return {};
    if (max_width >= width) return {width, height};
    // Whole-number arithmetic: width x (max_width / width) is exactly max_width, with no rounding loss.
    const auto scaled_height = static_cast<long long>(height) * std::max(0, max_width) / width;
    return {std::max(1, max_width), std::max(1, static_cast<int>(scaled_height))};
}

class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // The area's rectangle as it is now; nothing when the screen cannot be read.
    virtual std::optional<ScreenRect> screen_rect(CaptureArea area) = 0;
    // The area scaled down to at most max_width pixels wide (keeping the aspect ratio).
    virtual CaptureResult capture(CaptureArea area, int max_width) = 0;
};

}  // namespace vopa::platform
