// The routes' answers and the sharing log: refusals while sharing is off, the first failed capture as
// 500, the status with the stream's keys, the stream's headers, and who watched in which period.
#include "hub/remote/remote_screen.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/platform/fake/recording_input_injector.h"
#include "tests/unit/remote/remote_test_support.h"

namespace vopa::remote {
namespace {

class RemoteScreenTest : public ::testing::Test {
  protected:
    platform::FakeScreenCapture screen;
    platform::RecordingInputInjector injector;
    test::TestSettings settings;
    std::vector<Json> saved;
    // Every change to the log is passed to the callback; saved keeps each version so the test can
    // reload the newest.
    RemoteSessionLog log{Json(), [this](const Json& data) { saved.push_back(data); }};
    RemoteScreen remote{screen, injector, settings.reader(), log};
    const LoginOrigin home_code{false, "", false, "code-1", "192.168.1.20"};
    const LoginOrigin tunnel_device{true, "Pixel 8", true, "device-7", ""};
    void share_with_both() { remote.start_sharing({home_code, tunnel_device}); }
};

TEST_F(RemoteScreenTest, SharingOffRefusesFramesStreamsAndInput) {
    // Frame and stream routes both answer 423 with the same body while sharing is off.
    for (const RemoteAnswer& answer : {remote.frame_answer(home_code), remote.live_answer(home_code)}) {
        EXPECT_EQ(answer.status, 423);
        EXPECT_EQ(Json::parse(answer.body), (Json{{"error", "Bildschirmfreigabe ist am PC aus"}}));
    }
    // The input route answers 403 rather than 423, with the refusal text from the input handler.
    const RemoteAnswer input = remote.input_answer(R"({"type":"click"})", home_code);
    EXPECT_EQ(input.status, 403);
    EXPECT_EQ(Json::parse(input.body)["error"], "Bildschirmfreigabe ist am PC nicht aktiv.");
    // Refusals happen before any capture or injection.
    EXPECT_EQ(screen.captures(), 0);
    EXPECT_TRUE(injector.inputs().empty());
}

TEST_F(RemoteScreenTest, FrameRouteServesPngOrTheFirstFailure) {
    share_with_both();
    // The capture error becomes a 500 with a German description of the failure.
    screen.fail_with(platform::CaptureError::NoBuffer);
    const RemoteAnswer failed = remote.frame_answer(home_code);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(Json::parse(failed.body)["error"], "Bildpuffer konnte nicht erstellt werden");

    // Clearing the failure lets the next capture succeed.
    screen.fail_with(std::nullopt);
    const RemoteAnswer frame = remote.frame_answer(home_code);
    EXPECT_EQ(frame.status, 200);
    EXPECT_EQ(frame.content_type, "image/png");
    EXPECT_EQ(frame.headers, (decltype(frame.headers){{"Cache-Control", "no-store, max-age=0"}}));
    // This route delivers the fake screen as a 1024x576 PNG.
    EXPECT_EQ(test::decode_png({frame.body.begin(), frame.body.end()}).size(), QSize(1024, 576));
}

TEST_F(RemoteScreenTest, InputRouteAnswersOkOrRefusal) {
    share_with_both();
    remote.set_control(true, {home_code.id});
    const RemoteAnswer ok = remote.input_answer(R"({"type":"key","key":"Enter"})", home_code);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(Json::parse(ok.body), (Json{{"ok", true}, {"message", "OK"}}));
    // A body that is not JSON is answered like an unknown input type, with 403.
    const RemoteAnswer broken = remote.input_answer("{not json", home_code);
    EXPECT_EQ(broken.status, 403);
    EXPECT_EQ(Json::parse(broken.body)["error"], "Unbekannte Eingabe");
}

TEST_F(RemoteScreenTest, StatusCarriesTheStreamKeysAndLiveHeadersAreComplete) {
    // A frame rate of 60 is saved, but the status reports 30.
    settings.set("remote_live_fps", 60);
    share_with_both();
    const Json status = Json::parse(remote.status_answer(home_code).body);
    EXPECT_EQ(status["enabled"], true);
    EXPECT_EQ(status["mode"], "primary");
    EXPECT_EQ(status["stream_mode"], "live");
    EXPECT_EQ(status["live_fps"], 30);
    // No stream is open yet, so there are no live clients.
    EXPECT_EQ(status["live_clients"], 0);
    // Control has not been granted, so the status already carries the refusal the phone would get.
    EXPECT_EQ(status["control_refusal"], "Steuerung wurde am PC nicht freigegeben.");

    const RemoteAnswer live = remote.live_answer(home_code);
    EXPECT_EQ(live.status, 200);
    EXPECT_EQ(live.content_type, "application/octet-stream");
    // The stream answer carries six headers; only the first, the no-cache line, is checked here.
    EXPECT_EQ(live.headers.size(), 6u);
    EXPECT_EQ(live.headers[0], (std::pair<std::string, std::string>{"Cache-Control",
                                                                     "no-store, no-cache, must-revalidate, max-age=0"}));
}

TEST_F(RemoteScreenTest, TheLogRecordsEachPeriodWithItsLoginsOnce) {
    // Stopping while nothing is shared returns false and opens no period.
    EXPECT_FALSE(remote.stop_sharing());
    share_with_both();
    remote.frame_answer(home_code);
    remote.frame_answer(home_code);
    remote.set_control(true, {tunnel_device.id});
    remote.input_answer(R"({"type":"move"})", tunnel_device);
    remote.stop_sharing();
    remote.frame_answer(tunnel_device);  // refused: not logged

    // Two frames from one login still log it once, a login that only sent input is logged too, and
    // the frame refused after stopping adds nothing.
    const auto periods = log.periods();
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_FALSE(periods[0].started.empty());
    EXPECT_FALSE(periods[0].ended.empty());
    EXPECT_EQ(periods[0].logins, (std::vector<LoginOrigin>{home_code, tunnel_device}));

    // What was saved reads back the same, and the log keeps only the newest periods.
    RemoteSessionLog reloaded(saved.back(), nullptr);
    // Reloading the saved JSON gives back the same JSON.
    EXPECT_EQ(reloaded.to_json(), saved.back());
    // A code login is saved with its address, a device login with its device name, and both record
    // whether they came over the home network or the tunnel.
    EXPECT_EQ(saved.back()[0]["logins"][0],
              (Json{{"login", "code"}, {"address", "192.168.1.20"}, {"via", "home"}}));
    EXPECT_EQ(saved.back()[0]["logins"][1], (Json{{"login", "device"}, {"device", "Pixel 8"}, {"via", "tunnel"}}));
    // KEEP + 5 complete periods are added to the reloaded log, which then holds only KEEP of them.
    for (std::size_t i = 0; i < RemoteSessionLog::KEEP + 5; ++i) {
        reloaded.sharing_started("2026-01-01T10:00:0" + std::to_string(i % 10) + "+01:00");
        reloaded.sharing_ended("2026-01-01T11:00:00+01:00");
    }
    EXPECT_EQ(reloaded.periods().size(), RemoteSessionLog::KEEP);
    // JSON that is not a list of periods loads as an empty log.
    EXPECT_EQ(RemoteSessionLog(Json("broken"), nullptr).periods().size(), 0u);
}

// A phone that logged in after the PC user agreed gets nothing until it is allowed: no status, frame,
// stream or input, and the PC user is shown it waiting; an open stream ends once its login may no
// longer watch.
TEST_F(RemoteScreenTest, ALaterLoginWaitsForItsOwnConsent) {
    // Consent names only home_code, so tunnel_device logs in "later".
    remote.start_sharing({home_code});
    remote.set_control(true, {home_code.id});
    // To the unconsented login, sharing looks off and control is off, and it is told it is
    // waiting.
    const Json status = Json::parse(remote.status_answer(tunnel_device).body);
    EXPECT_EQ(status["enabled"], false);
    EXPECT_EQ(status["control"], false);
    EXPECT_EQ(status["waiting"], true);
    EXPECT_EQ(status["control_refusal"], "Die Steuerung wurde am PC nicht für dieses Gerät freigegeben.");
    // An empty refusal means this login may control.
    EXPECT_EQ(Json::parse(remote.status_answer(home_code).body)["control_refusal"], "");
    for (const RemoteAnswer& answer : {remote.frame_answer(tunnel_device), remote.live_answer(tunnel_device),
                                       remote.input_answer(R"({"type":"click"})", tunnel_device)}) {
        EXPECT_EQ(answer.status, 403);
    }
    EXPECT_EQ(Json::parse(remote.frame_answer(tunnel_device).body)["error"],
              "Die Bildschirmfreigabe gilt noch nicht für dieses Gerät. Bitte am PC freigeben.");
    EXPECT_TRUE(injector.inputs().empty());
    // A refused login is listed as waiting. Viewers lists only logins that actually fetched a
    // frame.
    EXPECT_EQ(remote.share().waiting(), std::vector<LoginOrigin>{tunnel_device});
    EXPECT_EQ(remote.frame_answer(home_code).status, 200);
    EXPECT_EQ(remote.share().viewers(), std::vector<LoginOrigin>{home_code});

    // Allowing a watcher lets it see the screen; control stays with the logins it was granted to.
    remote.share().allow_watcher(tunnel_device);
    EXPECT_EQ(remote.frame_answer(tunnel_device).status, 200);
    EXPECT_EQ(remote.input_answer(R"({"type":"click"})", tunnel_device).status, 403)
        << "watching, not control";

    // A stream of a login that may not watch ends at once.
    int packets = 0;
    // The sink asks to continue until 1000 packets, but code-9 may not watch, so the stream
    // returns before sending anything.
    remote.serve_stream([&packets](const std::uint8_t*, std::size_t) { return ++packets < 1000; },
                        LoginOrigin{false, "", false, "code-9", "192.168.1.40"});
    EXPECT_EQ(packets, 0);
}

}  // namespace
}  // namespace vopa::remote
