/*
 * RemoteScreen turns one ScreenShare (consent and frame capture), a RemoteInput, a LiveStream and
 * the RemoteSessionLog into the answers of the phone routes. The PC side switches sharing and
 * control through share_, and only a real change writes the log, stamped with now_iso(). Each
 * screen route first asks watch_refusal, which also records a refused login as waiting for
 * consent. Only after a frame, an accepted input or a stream packet is delivered does watched_by
 * note the login in the log and in the viewer list. JSON answers go through json_answer, frames
 * are PNG bytes, and the live answer carries only headers that serve_stream then follows with
 * packets.
 */
#include "hub/remote/remote_screen.h"

#include "hub/foundation/time_format.h"
#include "hub/remote/remote_texts.h"

namespace vopa::remote {

namespace {

RemoteAnswer json_answer(int status, const Json& body) {
    // dump(-1, ' ', false, replace) gives compact output and leaves non-ASCII unescaped. Invalid
    // UTF-8 in a text is replaced instead of making dump throw.
    return {status, "application/json; charset=utf-8", {}, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// The body is {"error": text}, with text already translated by the caller.
RemoteAnswer error_answer(int status, std::string_view text) { return json_answer(status, Json{{"error", text}}); }

}  // namespace

// Members are built in declaration order, so share_ exists before input_ and live_ are constructed
// from it.
RemoteScreen::RemoteScreen(platform::ScreenCapture& capture, platform::InputInjector& injector,
                           ScreenShare::SettingReader setting, RemoteSessionLog& log, ScreenShare::Clock clock)
    : share_(capture, std::move(setting), std::move(clock)), input_(share_, injector), log_(log), live_(share_) {}

bool RemoteScreen::start_sharing(std::vector<LoginOrigin> watchers) {
    // A second start while sharing is on returns false here, so no second log period is opened.
    if (!share_.start_sharing(std::move(watchers))) return false;
    log_.sharing_started(now_iso());
    return true;
}

bool RemoteScreen::stop_sharing() {
    // The period is closed in the log only when sharing was actually on.
    if (!share_.stop_sharing()) return false;
    log_.sharing_ended(now_iso());
    return true;
}

bool RemoteScreen::set_control(bool allowed, const std::vector<std::string>& logins) {
    // A switch to the state that is already in force reports "no change".
    if (!share_.sharing() || share_.control() == allowed) return false;
    // ScreenShare keeps only logins that are watchers, so control can stay off even after a
    // successful call. For example, allowed=true with logins={"x"}, where "x" is no watcher,
    // leaves controllers_ empty and control() false, and this returns false.
    return share_.set_control(allowed, logins) && share_.control() == allowed;
}

void RemoteScreen::shut_down() {
    // The live streams are stopped first, then sharing is switched off and its log period closed;
    // the result of stop_sharing is ignored.
    live_.stop();
    stop_sharing();
}

std::optional<RemoteAnswer> RemoteScreen::watch_refusal(const LoginOrigin& origin) {
    // 423 while the PC shares nothing at all.
    if (!share_.sharing()) return error_answer(423, translated(texts::SHARING_OFF_FRAME));
    if (share_.may_watch(origin.id)) return std::nullopt;
    // Sharing is on but this login has no consent, so it joins the waiting list shown on the PC,
    // followed by a 403.
    share_.note_waiting(origin);
    return error_answer(403, translated(texts::NOT_FOR_THIS_LOGIN));
}

void RemoteScreen::watched_by(const LoginOrigin& origin) {
    // phone_seen adds the login to the current period only once, while note_viewer renews its time
    // stamp in the four-second viewer window.
    log_.phone_seen(origin);
    share_.note_viewer(origin);
}

RemoteAnswer RemoteScreen::status_answer(const LoginOrigin& origin) {
    // A phone that only polls the status still shows up on the PC as waiting.
    if (share_.sharing() && !share_.may_watch(origin.id)) share_.note_waiting(origin);
    Json status = share_.status(origin.id);
    // The page shows it when a tap cannot be sent.
    status["control_refusal"] = input_.refusal(origin.id);
    status["stream_mode"] = "live";
    status["live_fps"] = live_.fps();
    status["live_clients"] = live_.clients();
    return json_answer(200, status);
}

RemoteAnswer RemoteScreen::frame_answer(const LoginOrigin& origin) {
    // The refusal answer is passed on unchanged.
    if (auto refusal = watch_refusal(origin)) return std::move(*refusal);
    FrameResult result = share_.frame();
    // frame() falls back to the last cached frame when a capture fails, so a 500 only comes when
    // no frame was ever cached in this period.
    if (!result.frame) return error_answer(500, result.error);
    // The login counts as a viewer only once a frame has actually been delivered.
    watched_by(origin);
    const auto& png = *result.frame->png;
    // The PNG bytes are copied into the body; no-store keeps the phone from showing an old frame
    // from a cache.
    return {200, "image/png", {{"Cache-Control", "no-store, max-age=0"}}, std::string(png.begin(), png.end())};
}

RemoteAnswer RemoteScreen::input_answer(std::string_view body, const LoginOrigin& origin) {
    // With exceptions off, a body that is not JSON parses to a discarded value instead of
    // throwing.
    const Json request = Json::parse(body, nullptr, false);
    // A discarded value is replaced by a null Json, so handle never sees the discarded marker.
    const InputAnswer answer = input_.handle(request.is_discarded() ? Json() : request, origin.id);
    // The refusal carries handle's own message as the error text.
    if (!answer.ok) return error_answer(403, answer.message);
    watched_by(origin);
    return json_answer(200, Json{{"ok", true}, {"message", answer.message}});
}

RemoteAnswer RemoteScreen::live_answer(const LoginOrigin& origin) {
    // The stream is refused on the same terms as a single frame.
    if (auto refusal = watch_refusal(origin)) return std::move(*refusal);
    // The headers forbid caching and proxy buffering, so packets reach the phone as they are
    // written; the body stays empty.
    return {200,
            "application/octet-stream",
            {{"Cache-Control", "no-store, no-cache, must-revalidate, max-age=0"},
             {"Pragma", "no-cache"},
             {"Expires", "0"},
             {"X-Content-Type-Options", "nosniff"},
             {"X-Accel-Buffering", "no"},
             {"Content-Encoding", "identity"}},
            {}};
}

void RemoteScreen::serve_stream(const StreamWriter& write, const LoginOrigin& origin,
                                const std::function<bool()>& allowed, FrameFormat format) {
    // The stream's check is re-run during serving: consent must still hold, and when allowed is
    // set it must also say yes. A null allowed means only consent counts.
    live_.serve(
        write, [&] { watched_by(origin); },
        [&] { return share_.may_watch(origin.id) && (!allowed || allowed()); }, format);
}

}  // namespace vopa::remote
