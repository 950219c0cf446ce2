#include "hub/remote/remote_screen.h"

#include "hub/foundation/time_format.h"
#include "hub/remote/remote_texts.h"

namespace vopa::remote {

namespace {

RemoteAnswer json_answer(int status, const Json& body) {
    return {status, "application/json; charset=utf-8", {}, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

RemoteAnswer error_answer(int status, std::string_view text) { return json_answer(status, Json{{"error", text}}); }

}  // namespace

RemoteScreen::RemoteScreen(platform::ScreenCapture& capture, platform::InputInjector& injector,
                           ScreenShare::SettingReader setting, RemoteSessionLog& log, ScreenShare::Clock clock)
    : share_(capture, std::move(setting), std::move(clock)), input_(share_, injector), log_(log), live_(share_) {}

bool RemoteScreen::start_sharing() {
    if (!share_.start_sharing()) return false;
    log_.sharing_started(now_iso());
    return true;
}

bool RemoteScreen::stop_sharing() {
    if (!share_.stop_sharing()) return false;
    log_.sharing_ended(now_iso());
    return true;
}

bool RemoteScreen::set_control(bool allowed) {
    if (!share_.sharing() || share_.control() == allowed) return false;
    return share_.set_control(allowed);
}

void RemoteScreen::shut_down() {
    live_.stop();
    stop_sharing();
}

RemoteAnswer RemoteScreen::status_answer() const {
    Json status = share_.status();
    status["stream_mode"] = "live";
    status["live_fps"] = live_.fps();
    status["live_clients"] = live_.clients();
    return json_answer(200, status);
}

RemoteAnswer RemoteScreen::frame_answer(const LoginOrigin& origin) {
    if (!share_.sharing()) return error_answer(423, texts::SHARING_OFF_FRAME);
    FrameResult result = share_.frame();
    if (!result.frame) return error_answer(500, result.error);
    log_.phone_seen(origin);
    const auto& png = *result.frame->png;
    return {200, "image/png", {{"Cache-Control", "no-store, max-age=0"}}, std::string(png.begin(), png.end())};
}

RemoteAnswer RemoteScreen::input_answer(std::string_view body, const LoginOrigin& origin) {
    const Json request = Json::parse(body, nullptr, false);
    const InputAnswer answer = input_.handle(request.is_discarded() ? Json() : request);
    if (!answer.ok) return error_answer(403, answer.message);
    log_.phone_seen(origin);
    return json_answer(200, Json{{"ok", true}, {"message", answer.message}});
}

RemoteAnswer RemoteScreen::live_answer() const {
    if (!share_.sharing()) return error_answer(423, texts::SHARING_OFF_FRAME);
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
                                const std::function<bool()>& allowed) {
    bool seen = false;
    live_.serve(
        write,
        [&] {
            if (!seen) log_.phone_seen(origin);
            seen = true;
        },
        allowed);
}

}  // namespace vopa::remote
