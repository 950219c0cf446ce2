// A synthetic screen for tests: a virtual desktop of known rectangles whose pixels follow a pattern
// that changes with every capture, so tests can see which capture a frame came from.
#pragma once

#include <atomic>
#include <mutex>

#include "hub/platform/screen_capture.h"

namespace vopa::platform {

class FakeScreenCapture final : public ScreenCapture {
  public:
    FakeScreenCapture(ScreenRect primary, ScreenRect all) : primary_(primary), all_(all) {}
    FakeScreenCapture() : FakeScreenCapture({0, 0, 1920, 1080}, {0, 0, 1920, 1080}) {}

    std::optional<ScreenRect> screen_rect(CaptureArea area) override {
        std::lock_guard lock(mutex_);
        if (unreadable_) return std::nullopt;
        return area == CaptureArea::AllMonitors ? all_ : primary_;
    }

    CaptureResult capture(CaptureArea area, int max_width) override {
        const int counted = ++captures_;
        std::lock_guard lock(mutex_);
        if (!still_) pattern_ = counted;
        const int number = pattern_;
        if (failure_) return {std::nullopt, *failure_};
        const ScreenRect rect = area == CaptureArea::AllMonitors ? all_ : primary_;
        const FrameSize size = scaled_frame_size(rect.width, rect.height, max_width);
        ScreenFrame frame{size.width, size.height, rect.left, rect.top, rect.width, rect.height,
                          PixelOrder::Bgr, (size.width * 3 + 3) / 4 * 4, {}};
        frame.pixels.assign(static_cast<std::size_t>(frame.stride) * frame.height, 0xEE);  // padding
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                std::uint8_t* pixel = frame.pixels.data() + y * frame.stride + x * 3;
                pixel[0] = static_cast<std::uint8_t>(x * 7 + number);  // blue
                pixel[1] = static_cast<std::uint8_t>(y * 5);           // green
                pixel[2] = static_cast<std::uint8_t>(x ^ y);           // red
            }
        }
        return {std::move(frame), {}};
    }

    // Every later capture fails with `error` (nothing: captures work again).
    void fail_with(std::optional<CaptureError> error) {
        std::lock_guard lock(mutex_);
        failure_ = error;
    }
    // While still, captures repeat the pattern of the last capture before (the screen does not change).
    void hold_still(bool still) {
        std::lock_guard lock(mutex_);
        still_ = still;
    }
    void set_unreadable(bool unreadable) {
        std::lock_guard lock(mutex_);
        unreadable_ = unreadable;
    }
    int captures() const { return captures_; }

  private:
    std::mutex mutex_;
    ScreenRect primary_;
    ScreenRect all_;
    std::optional<CaptureError> failure_;
    bool unreadable_ = false;
    bool still_ = false;
    int pattern_ = 0;
    std::atomic<int> captures_{0};
};

}  // namespace vopa::platform
