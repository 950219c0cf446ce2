/*
 * ScreenShare holds the consent state and produces screen frames. watchers_, controllers_,
 * waiting_ and viewers_ live under consent_mutex_, beside the sharing_ and control_ flags.
 * capture_mutex_ lets one capture run at a time, while cache_mutex_ guards cache_ and last_view_.
 * Starting and stopping clear every list and the cached frame, so no consent or frame outlives its
 * period. frame() serves a young cached PNG or captures, encodes and caches a new one, falling
 * back to the last cached frame on failure. Settings are read through setting_ on each call, so
 * changes take effect on the next frame.
 */
#include "hub/remote/screen_share.h"

#include <algorithm>
#include <charconv>

#include "common/log.h"
#include "common/text.h"
#include "hub/remote/remote_settings.h"
#include "hub/remote/remote_texts.h"

namespace vopa::remote {

// For example, 1024.9 gives 1024, " +800 " gives 800, "12px" and 0 give the fallback, and "3000"
// with high 1600 gives 1600.
int clamped_whole_number(const Json& value, int fallback, int low, int high) {
    long long number = 0;
    if (value.is_number_integer()) {
        number = value.get<long long>();
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // NaN is the only value not equal to itself; the bounds keep the cast to long long
        // defined.
        if (real == real && real > -1e15 && real < 1e15) number = static_cast<long long>(real);  // NaN fails
    } else if (value.is_string()) {
        const std::string_view text = trim(value.get_ref<const std::string&>());
        // from_chars does not accept a leading '+', so it is skipped here.
        const char* first = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
        // Trailing characters or overflow turn the result into 0, which means the fallback.
        if (error != std::errc() || end != text.data() + text.size()) number = 0;
    }
    // Zero counts as "not set", so a stored 0 can never be the result.
    if (number == 0) number = fallback;
    return static_cast<int>(std::clamp<long long>(number, low, high));
}

namespace {

std::string capture_error_text(platform::CaptureError error) {
    switch (error) {
        case platform::CaptureError::NoScreen:
            return translated(texts::NO_SCREEN);
        case platform::CaptureError::NoBuffer:
            return translated(texts::NO_BUFFER);
        case platform::CaptureError::CaptureFailed:
            return translated(texts::CAPTURE_FAILED);
        case platform::CaptureError::ReadFailed:
            return translated(texts::READ_FAILED);
    }
    // Reached only for a value outside the listed enumerators.
    return translated(texts::CAPTURE_FAILED);
}

}  // namespace

ScreenShare::ScreenShare(platform::ScreenCapture& capture, SettingReader setting, Clock clock)
    : capture_(capture), setting_(std::move(setting)), clock_(std::move(clock)) {
    // Without an injected clock, the steady clock is used.
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

namespace {

// The waiting list keeps at most this many logins; the oldest is dropped first.
constexpr std::size_t MAX_WAITING = 8;
// A login counts as a current viewer for four seconds after its last frame.
constexpr auto VIEWER_WINDOW = std::chrono::seconds(4);

bool has_id(const std::vector<LoginOrigin>& logins, std::string_view id) {
    // An empty id never matches, so a login without an id can never be a watcher.
    return !id.empty() && std::any_of(logins.begin(), logins.end(),
                                      [id](const LoginOrigin& login) { return login.id == id; });
}

}  // namespace

bool ScreenShare::start_sharing(std::vector<LoginOrigin> watchers) {
    // A repeated start leaves the running period and its consent untouched.
    if (sharing_) return false;
    // Control always starts off, and the old frame is dropped so an earlier period's picture is
    // never served.
    control_ = false;
    forget_frame();
    {
        std::lock_guard lock(consent_mutex_);
        watchers_ = std::move(watchers);
        controllers_.clear();
        waiting_.clear();
        viewers_.clear();
    }
    ++period_;
    // sharing_ goes on only after the lists are reset.
    sharing_ = true;
    return true;
}

bool ScreenShare::stop_sharing() {
    // exchange reports whether sharing was on; the lists are cleared in either case.
    const bool was_on = sharing_.exchange(false);
    control_ = false;
    forget_frame();
    {
        std::lock_guard lock(consent_mutex_);
        watchers_.clear();
        controllers_.clear();
        waiting_.clear();
        viewers_.clear();
    }
    if (was_on) ++period_;
    return was_on;
}

bool ScreenShare::allow_watcher(const LoginOrigin& login) {
    if (!sharing_ || login.id.empty()) return false;
    std::lock_guard lock(consent_mutex_);
    // Adding the same login twice keeps one entry, and it leaves the waiting list.
    if (!has_id(watchers_, login.id)) watchers_.push_back(login);
    std::erase_if(waiting_, [&login](const LoginOrigin& waiting) { return waiting.id == login.id; });
    return true;
}

bool ScreenShare::set_control(bool allowed, const std::vector<std::string>& logins) {
    if (!sharing_) return false;
    std::lock_guard lock(consent_mutex_);
    // Each call replaces the whole controller list, and only current watchers are kept.
    controllers_.clear();
    if (allowed) {
        for (const std::string& id : logins) {
            if (has_id(watchers_, id)) controllers_.push_back(id);
        }
    }
    // The flag follows the list, so control means "at least one controller".
    control_ = !controllers_.empty();
    return true;
}

bool ScreenShare::may_watch(std::string_view login) const {
    if (!sharing_) return false;
    std::lock_guard lock(consent_mutex_);
    return has_id(watchers_, login);
}

bool ScreenShare::may_control(std::string_view login) const {
    // control() already implies that sharing is on, through set_control's check.
    if (!control() || login.empty()) return false;
    std::lock_guard lock(consent_mutex_);
    return std::find(controllers_.begin(), controllers_.end(), login) != controllers_.end();
}

std::vector<LoginOrigin> ScreenShare::watchers() const {
    std::lock_guard lock(consent_mutex_);
    return watchers_;
}

void ScreenShare::note_waiting(const LoginOrigin& login) {
    if (!sharing_ || login.id.empty()) return;
    std::lock_guard lock(consent_mutex_);
    // A login that already has consent is never listed as waiting.
    if (has_id(watchers_, login.id)) return;
    // Noting a login again moves it to the end. The ninth distinct login pushes out the first.
    std::erase_if(waiting_, [&login](const LoginOrigin& waiting) { return waiting.id == login.id; });
    waiting_.push_back(login);
    if (waiting_.size() > MAX_WAITING) waiting_.erase(waiting_.begin());
}

std::vector<LoginOrigin> ScreenShare::waiting() const {
    std::lock_guard lock(consent_mutex_);
    return waiting_;
}

void ScreenShare::note_viewer(const LoginOrigin& login) {
    const SteadyTime now = clock_();
    std::lock_guard lock(consent_mutex_);
    // Entries for the same id and entries older than the window go before the new one is appended,
    // so each id appears once with its latest time.
    std::erase_if(viewers_, [&](const Seen& seen) {
        return seen.login.id == login.id || now - seen.at >= VIEWER_WINDOW;
    });
    viewers_.push_back({login, now});
}

std::vector<LoginOrigin> ScreenShare::viewers() const {
    const SteadyTime now = clock_();
    std::lock_guard lock(consent_mutex_);
    std::vector<LoginOrigin> recent;
    for (const Seen& seen : viewers_) {
        if (now - seen.at < VIEWER_WINDOW) recent.push_back(seen.login);
    }
    return recent;
}

void ScreenShare::forget_frame() {
    std::lock_guard lock(cache_mutex_);
    cache_.reset();
}

std::optional<EncodedFrame> ScreenShare::young_cached_frame() const {
    const auto delay = std::chrono::milliseconds(frame_delay_ms(setting_(REMOTE_FRAME_DELAY_MS)));
    std::lock_guard lock(cache_mutex_);
    // A cached frame is young for 60% of the frame delay: with 550 ms that is 330 ms.
    if (!cache_ || clock_() - cache_->taken >= delay * 6 / 10) return std::nullopt;
    return cache_->frame;
}

FrameResult ScreenShare::frame() {
    // The fast path takes no capture lock, so concurrent requests can share one cached frame.
    if (auto cached = young_cached_frame()) return {std::move(cached), {}};
    std::lock_guard lock(capture_mutex_);
    // Whoever held the lock before may just have cached the frame this request waited for.
    if (auto cached = young_cached_frame()) return {std::move(cached), {}};
    // The capture runs while capture_mutex_ is still held.
    return capture_locked();
}

FrameResult ScreenShare::fresh_frame() {
    std::lock_guard lock(capture_mutex_);
    return capture_locked();
}

// Raw pixels for callers that encode themselves: nothing is cached, and only the view time is
// renewed.
PixelsResult ScreenShare::fresh_pixels() {
    const platform::CaptureArea area = capture_area(setting_(REMOTE_SCREEN_MODE));
    const int max_width = max_frame_width(setting_(REMOTE_MAX_WIDTH));
    std::lock_guard lock(capture_mutex_);
    try {
        platform::CaptureResult result = capture_.capture(area, max_width);
        if (!result.frame) return {nullptr, capture_error_text(result.error)};
        note_view();
        return {std::make_shared<const platform::ScreenFrame>(std::move(*result.frame)), {}};
    } catch (const std::exception& failure) {
        log::warning("remote", std::string("screen capture failed: ") + failure.what());
        return {nullptr, capture_error_text(platform::CaptureError::CaptureFailed)};
    }
}

FrameResult ScreenShare::capture_locked() {
    const platform::CaptureArea area = capture_area(setting_(REMOTE_SCREEN_MODE));
    const int max_width = max_frame_width(setting_(REMOTE_MAX_WIDTH));
    std::string error;
    try {
        platform::CaptureResult result = capture_.capture(area, max_width);
        if (result.frame) {
            // The PNG is kept in a shared_ptr, so the cache and the answers share one buffer.
            EncodedFrame encoded{std::make_shared<const std::vector<std::uint8_t>>(encoder_.encode(*result.frame)),
                                 result.frame->width, result.frame->height};
            std::lock_guard lock(cache_mutex_);
            const SteadyTime now = clock_();
            // The new frame and the view time are both stamped with the same clock reading.
            cache_ = CachedFrame{now, encoded};
            last_view_ = now;
            return {std::move(encoded), {}};
        }
        error = capture_error_text(result.error);
    } catch (const std::exception& failure) {
        log::warning("remote", std::string("screen capture failed: ") + failure.what());
        error = capture_error_text(platform::CaptureError::CaptureFailed);
    }
    // The last good frame stands in for a failed capture.
    std::lock_guard lock(cache_mutex_);
    // Without any cached frame, the capture error goes back to the caller.
    if (!cache_) return {std::nullopt, error};
    // Serving the fallback frame still counts as a view.
    last_view_ = clock_();
    return {cache_->frame, {}};
}

platform::ScreenRect ScreenShare::screen_rect() const {
    const auto rect = capture_.screen_rect(capture_area(setting_(REMOTE_SCREEN_MODE)));
    // A missing or empty rectangle falls back to 1920×1080, so the phone never divides by zero.
    if (!rect || rect->width <= 0 || rect->height <= 0) return {0, 0, 1920, 1080};
    return *rect;
}

void ScreenShare::note_view() {
    std::lock_guard lock(cache_mutex_);
    last_view_ = clock_();
}

bool ScreenShare::viewer_active() const {
    std::lock_guard lock(cache_mutex_);
    // Active means some frame was served within the last four seconds to any login.
    return last_view_ && clock_() - *last_view_ < std::chrono::seconds(4);
}

Json ScreenShare::status(std::string_view login) const {
    const platform::ScreenRect rect = screen_rect();
    const Json mode = setting_(REMOTE_SCREEN_MODE);
    const bool watching = may_watch(login);
    // An unset mode reads as "primary", while a stored mode is passed on as it is.
    return Json{{"enabled", watching},
                {"control", may_control(login)},
                // Sharing is on, but not for this login: the PC user has not agreed to it yet.
                {"waiting", sharing() && !watching},
                {"mode", mode.is_null() ? Json("primary") : mode},
                {"screen_width", rect.width},
                {"screen_height", rect.height},
                {"viewer_active", viewer_active()},
                {"frame_delay_ms", frame_delay_ms(setting_(REMOTE_FRAME_DELAY_MS))}};
}

}  // namespace vopa::remote
