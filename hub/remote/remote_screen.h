// The remote screen as the phone server sees it: consent, frames, input, the live stream and the
// sharing log behind one object, and the answers of its routes (GET /api/remote/status,
// GET /api/remote/frame.png, POST /api/remote/input, GET /api/remote/live.bin). The phone server checks
// the peer and the login first and hands over the parsed request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hub/platform/input_injector.h"
#include "hub/platform/screen_capture.h"
#include "hub/remote/live_stream.h"
#include "hub/remote/remote_input.h"
#include "hub/remote/remote_session_log.h"
#include "hub/remote/screen_share.h"

namespace vopa::remote {

struct RemoteAnswer {
    int status = 200;
    std::string content_type;
    std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
    std::string body;
};

class RemoteScreen {
  public:
    RemoteScreen(platform::ScreenCapture& capture, platform::InputInjector& injector,
                 ScreenShare::SettingReader setting, RemoteSessionLog& log, ScreenShare::Clock clock = nullptr);

    // Window thread: the PC user's switches (the dialogs are the caller's). Each answers whether
    // anything changed; starting and stopping also write the sharing log. Sharing is for the logins
    // `watchers` (and those allowed later), control for the logins that may watch when it is given.
    bool start_sharing(std::vector<LoginOrigin> watchers = {});
    bool stop_sharing();
    bool set_control(bool allowed, const std::vector<std::string>& logins = {});
    // After the mode setting changed.
    void mode_changed() { share_.forget_frame(); }
    // The hub closes: sharing off, streams and producer end.
    void shut_down();

    // Routes, for the login `origin`. A login that asks for the screen while sharing is on but not for
    // it is refused and shown to the PC user as waiting for consent.
    RemoteAnswer status_answer(const LoginOrigin& origin);
    RemoteAnswer frame_answer(const LoginOrigin& origin);
    RemoteAnswer input_answer(std::string_view body, const LoginOrigin& origin);
    // GET /api/remote/live.bin: the refusal while sharing is off or not for this login, else the 200
    // answer whose headers come before the packets (its body is empty: the caller then runs
    // serve_stream).
    RemoteAnswer live_answer(const LoginOrigin& origin);
    // The stream's frames in `format` (stream_format of the request's `format` parameter). It ends
    // within LiveStream::LOGIN_CHECK once the login may no longer watch or `allowed` says no (the login
    // was revoked).
    void serve_stream(const StreamWriter& write, const LoginOrigin& origin,
                      const std::function<bool()>& allowed = nullptr, FrameFormat format = FrameFormat::Png);

    ScreenShare& share() { return share_; }
    const ScreenShare& share() const { return share_; }
    LiveStream& live() { return live_; }
    const LiveStream& live() const { return live_; }
    RemoteSessionLog& log() { return log_; }

  private:
    // The refusal for a login that may not watch now, or nothing.
    std::optional<RemoteAnswer> watch_refusal(const LoginOrigin& origin);
    void watched_by(const LoginOrigin& origin);

    ScreenShare share_;
    RemoteInput input_;
    RemoteSessionLog& log_;
    LiveStream live_;
};

}  // namespace vopa::remote
