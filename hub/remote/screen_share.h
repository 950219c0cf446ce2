// The PC user's consent to share the screen and to allow control, given to the logins the PC user was
// shown, the logins that watch or wait for consent, and the screen frames a phone sees:
// captured under one lock, scaled, encoded as PNG, cached for a fraction of the frame interval, and
// the last good frame given again when a capture fails.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/foundation/setting.h"
#include "hub/platform/screen_capture.h"
#include "hub/remote/login_origin.h"
#include "hub/remote/png_encoder.h"

namespace vopa::remote {

using SteadyTime = std::chrono::steady_clock::time_point;

struct EncodedFrame {
    std::shared_ptr<const std::vector<std::uint8_t>> png;
    int width = 0;
    int height = 0;
};

// A frame, or the German reason why there is none.
struct FrameResult {
    std::optional<EncodedFrame> frame;
    std::string error;
};

// The screen's pixels as captured and scaled, not encoded, or the German reason why there are none.
struct PixelsResult {
    std::shared_ptr<const platform::ScreenFrame> frame;
    std::string error;
};

class ScreenShare {
  public:
    using SettingReader = std::function<Json(const AnySetting& setting)>;
    using Clock = std::function<SteadyTime()>;

    // `setting` reads the live settings map; `clock` is replaceable for tests.
    ScreenShare(platform::ScreenCapture& capture, SettingReader setting, Clock clock = nullptr);

    // Consent, changed on the window thread and read by request threads. Watching and control are
    // given to logins by their ids (PhoneLogin::id): a phone that logs in later must be asked for.
    bool sharing() const { return sharing_; }
    // Whether control is given to any login.
    bool control() const { return sharing_ && control_; }
    bool may_watch(std::string_view login) const;
    bool may_control(std::string_view login) const;
    // Sharing on for `watchers`, with control off and no cached frame; false when it was on already.
    bool start_sharing(std::vector<LoginOrigin> watchers = {});
    // Sharing, consent and control off, the cache emptied; false when sharing was off already.
    bool stop_sharing();
    // `login` may watch too (it no longer waits); false while sharing is off.
    bool allow_watcher(const LoginOrigin& login);
    // Control on for those of `logins` (ids) that may watch, or off for all; false (nothing changed)
    // while sharing is off.
    bool set_control(bool allowed, const std::vector<std::string>& logins = {});
    // The logins that may watch, in the order they were allowed.
    std::vector<LoginOrigin> watchers() const;
    // A login asked for the screen without consent; the PC user is shown it. Bounded, newest kept.
    void note_waiting(const LoginOrigin& login);
    std::vector<LoginOrigin> waiting() const;
    // A login watched or sent input now; viewers() names those seen within the last 4 seconds.
    void note_viewer(const LoginOrigin& login);
    std::vector<LoginOrigin> viewers() const;
    // Counts sharing periods, so holders of per-period state (input times) can tell a new one.
    std::uint64_t period() const { return period_; }

    // A frame by the cache rule: a cached frame younger than 0.6 x the frame interval is given again,
    // otherwise the screen is captured (one capture at a time).
    FrameResult frame();
    // A frame captured now (the cache is bypassed), or the last good frame when the capture fails.
    FrameResult fresh_frame();
    // The screen captured now without encoding (the live stream encodes per phone); nothing when the
    // capture fails. Counts as a view, as a captured frame does.
    PixelsResult fresh_pixels();
    void forget_frame();

    // The rectangle frames cover and inputs land in, read now; (0, 0, 1920, 1080) when unreadable.
    platform::ScreenRect screen_rect() const;
    Json setting(const AnySetting& setting) const { return setting_(setting); }

    void note_view();
    // A frame was captured or sent within the last 4 seconds.
    bool viewer_active() const;
    SteadyTime now() const { return clock_(); }

    // The answer of the status route for `login` (without the live stream's keys).
    Json status(std::string_view login = {}) const;

  private:
    struct CachedFrame {
        SteadyTime taken;
        EncodedFrame frame;
    };
    std::optional<EncodedFrame> young_cached_frame() const;
    FrameResult capture_locked();

    platform::ScreenCapture& capture_;
    SettingReader setting_;
    Clock clock_;
    std::atomic<bool> sharing_{false};
    std::atomic<bool> control_{false};
    std::atomic<std::uint64_t> period_{0};

    struct Seen {
        LoginOrigin login;
        SteadyTime at;
    };
    mutable std::mutex consent_mutex_;  // the login lists below
    std::vector<LoginOrigin> watchers_;
    std::vector<std::string> controllers_;
    std::vector<LoginOrigin> waiting_;  // oldest first
    std::vector<Seen> viewers_;

    std::mutex capture_mutex_;  // one capture at a time; owns the encoder
    PngEncoder encoder_;
    mutable std::mutex cache_mutex_;  // held only to read or replace the cache and the view time
    std::optional<CachedFrame> cache_;
    std::optional<SteadyTime> last_view_;
};

}  // namespace vopa::remote
