// Screen capture on X11: the root window read through shared memory (MIT-SHM), or with a plain
// XGetImage where the server offers no shared memory; the primary monitor found through XRandR.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "hub/platform/screen_capture.h"

namespace vopa::platform {

class X11ScreenCapture final : public ScreenCapture {
  public:
    // `display` names the X display; empty means $DISPLAY. The connection opens on first use.
    explicit X11ScreenCapture(std::string display = "");
    ~X11ScreenCapture() override;

    std::optional<ScreenRect> screen_rect(CaptureArea area) override;
    CaptureResult capture(CaptureArea area, int max_width) override;

    // Whether captures go through shared memory (false before the first capture).
    bool uses_shared_memory() const;

  private:
    struct Connection;
    bool connect_locked();
    std::optional<ScreenRect> rect_locked(CaptureArea area);

    std::string display_name_;
    mutable std::mutex mutex_;  // one X connection, used by one thread at a time
    std::unique_ptr<Connection> connection_;
};

}  // namespace vopa::platform
