// Frames for the phone: sizes by the width setting, the cache rule under concurrent requests, the last
// good frame, the settings read leniently, and the status.
#include "hub/remote/screen_share.h"

#include <thread>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/remote/remote_settings.h"
#include "tests/unit/remote/remote_test_support.h"

namespace vopa::remote {
namespace {

using namespace std::chrono_literals;
using platform::CaptureError;
using platform::FakeScreenCapture;

// Each row feeds one stored value to all three readers, so the ranges read side by side. Missing,
// zero, empty, non-numeric and array values give the defaults 1024, 550 and 20. A negative number
// does not fall back: it clamps to the floors 480, 180 and 5. Large values clamp to the ceilings
// 1600, 2000 and 30. A padded string such as " 700 " is still read as 700, and 12.9 becomes 12
// frames per second, so fractions are cut, not rounded.
TEST(RemoteSettingsTest, WholeNumbersAreReadLenientlyAndClamped) {
    struct Case {
        Json stored;
        int width, delay, fps;
    };
    const Case cases[] = {
        {Json(), 1024, 550, 20},      {Json(0), 1024, 550, 20},       {Json(""), 1024, 550, 20},
        {Json("abc"), 1024, 550, 20}, {Json(4000), 1600, 2000, 30},   {Json(100), 480, 180, 30},
        {Json(1), 480, 180, 5},       {Json(" 700 "), 700, 700, 30},  {Json(60), 480, 180, 30},
        {Json(12.9), 480, 180, 12},   {Json(-5), 480, 180, 5},        {Json::array(), 1024, 550, 20},
    };
    for (const Case& c : cases) {
        // The stored value is streamed into each failure, so a broken row names itself.
        EXPECT_EQ(max_frame_width(c.stored), c.width) << c.stored;
        EXPECT_EQ(frame_delay_ms(c.stored), c.delay) << c.stored;
        EXPECT_EQ(live_fps(c.stored), c.fps) << c.stored;
    }
    EXPECT_EQ(capture_area(Json("all")), platform::CaptureArea::AllMonitors);
    // The match is case-sensitive: only the exact lowercase "all" selects every monitor, and
    // anything else, null included, gives the primary one.
    EXPECT_EQ(capture_area(Json("ALL")), platform::CaptureArea::Primary);
    EXPECT_EQ(capture_area(Json()), platform::CaptureArea::Primary);
}

// Height follows the width with the aspect kept. For example, 3840x2160 under the default 1024
// gives 2160 * 1024 / 3840 = 576. An 800-wide screen stays 800x600, so frames are never scaled up.
// A 5000x3 strip would come to 0.61 rows, but it still yields a height of 1.
TEST(ScreenShareTest, FramesAreScaledDownByTheWidthSetting) {
    struct Case {
        Json max_width;
        platform::ScreenRect screen;
        int width, height;
    };
    const Case cases[] = {
        {Json(), {0, 0, 3840, 2160}, 1024, 576},   {Json(4000), {0, 0, 3840, 2160}, 1600, 900},
        {Json(100), {0, 0, 3840, 2160}, 480, 270}, {Json(), {0, 0, 800, 600}, 800, 600},
        {Json(), {0, 0, 5000, 3}, 1024, 1},
    };
    for (const Case& c : cases) {
        // The same rectangle is passed twice, so the frame size cannot depend on which capture
        // area the settings pick.
        FakeScreenCapture screen(c.screen, c.screen);
        test::TestSettings settings;
        settings.set("remote_max_width", c.max_width);
        ScreenShare share(screen, settings.reader());
        const FrameResult result = share.frame();
        ASSERT_TRUE(result.frame) << result.error;
        EXPECT_EQ(result.frame->width, c.width);
        EXPECT_EQ(result.frame->height, c.height);
        // The PNG bytes are decoded, so the encoded image itself must match the reported width and
        // height, not only the result fields.
        const QImage image = test::decode_png(*result.frame->png);
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
    }
}

// A request reuses the last capture while its age is under 0.6 of the frame delay. With the
// default 550 ms that window is 330 ms, so 300 ms reuses the frame and exactly 330 ms captures
// again.
TEST(ScreenShareTest, RequestsWithinSixTenthsOfTheIntervalShareOneCapture) {
    FakeScreenCapture screen;
    test::TestSettings settings;
    test::TestClock clock;
    ScreenShare share(screen, settings.reader(), clock.clock());

    const auto first = share.frame();
    clock.advance(300ms);
    const auto second = share.frame();
    EXPECT_EQ(screen.captures(), 1);
    EXPECT_EQ(first.frame->png, second.frame->png);
    clock.advance(30ms);  // 330 ms: 0.6 x 550
    share.frame();
    EXPECT_EQ(screen.captures(), 2);

    // The delay is read on each request, not at construction. After the change, the 1100 ms since
    // the second capture is still inside the new 1200 ms window.
    settings.set("remote_frame_delay_ms", 2000);  // 1200 ms now
    clock.advance(1100ms);
    share.frame();
    EXPECT_EQ(screen.captures(), 2);
}

// Six threads ask at once while the clock stands still. Exactly one capture happens and every
// request gets a frame, so requests arriving during a capture wait for it instead of capturing
// their own.
TEST(ScreenShareTest, ConcurrentRequestsCaptureOnceAndTakeTheFrameJustCached) {
    FakeScreenCapture screen({0, 0, 3840, 2160}, {0, 0, 3840, 2160});
    test::TestSettings settings;
    test::TestClock clock;  // stands still: every waiting request finds the new frame young
    ScreenShare share(screen, settings.reader(), clock.clock());
    std::vector<std::thread> requests;
    // Atomic, because the six threads each add to it.
    std::atomic<int> framed{0};
    for (int i = 0; i < 6; ++i)
        requests.emplace_back([&] { framed += share.frame().frame ? 1 : 0; });
    for (auto& request : requests)
        request.join();
    EXPECT_EQ(framed, 6);
    EXPECT_EQ(screen.captures(), 1);
}

TEST(ScreenShareTest, AFailedCaptureGivesTheLastGoodFrameAndOnlyTheFirstFailureReportsIt) {
    FakeScreenCapture screen;
    test::TestSettings settings;
    test::TestClock clock;
    ScreenShare share(screen, settings.reader(), clock.clock());

    // Each capture error maps to its own user-facing text. With no earlier good frame, a failed
    // request returns no frame and only that text.
    const std::pair<CaptureError, std::string> failures[] = {
        {CaptureError::NoScreen, "Bildschirm konnte nicht geöffnet werden"},
        {CaptureError::NoBuffer, "Bildpuffer konnte nicht erstellt werden"},
        {CaptureError::CaptureFailed, "Bildschirmaufnahme fehlgeschlagen"},
        {CaptureError::ReadFailed, "Bilddaten konnten nicht gelesen werden"}};
    for (const auto& [error, text] : failures) {
        screen.fail_with(error);
        const FrameResult failed = share.frame();
        EXPECT_FALSE(failed.frame);
        EXPECT_EQ(failed.error, text);
    }

    screen.fail_with(std::nullopt);
    const FrameResult good = share.frame();
    ASSERT_TRUE(good.frame);
    screen.fail_with(CaptureError::CaptureFailed);
    // Five seconds puts the good frame past any cache window. viewer_active reads false here and
    // turns true only through the fresh_frame call below.
    clock.advance(5s);
    EXPECT_FALSE(share.viewer_active());
    // The capture still fails, yet fresh_frame hands back the last good PNG in place of an error.
    const FrameResult stand_in = share.fresh_frame();
    ASSERT_TRUE(stand_in.frame);
    EXPECT_EQ(stand_in.frame->png, good.frame->png);
    EXPECT_TRUE(share.viewer_active());

    // Once the last good frame is dropped, a failing capture has nothing to fall back on.
    share.forget_frame();
    EXPECT_FALSE(share.frame().frame);
}

TEST(ScreenShareTest, ConsentStartsOffAndControlNeedsSharing) {
    FakeScreenCapture screen;
    test::TestSettings settings;
    ScreenShare share(screen, settings.reader());
    const LoginOrigin phone{false, "", false, "code-1", "192.168.1.20"};
    EXPECT_FALSE(share.sharing());
    // Control cannot be granted while nothing is shared, even for a named login.
    EXPECT_FALSE(share.set_control(true, {phone.id}));
    EXPECT_FALSE(share.control());

    EXPECT_TRUE(share.start_sharing({phone}));
    // A second start while sharing is already on reports false and changes nothing.
    EXPECT_FALSE(share.start_sharing({phone}));
    EXPECT_FALSE(share.control());
    EXPECT_TRUE(share.set_control(true, {phone.id}));
    EXPECT_TRUE(share.control());
    EXPECT_TRUE(share.stop_sharing());
    // Stopping clears control and the allowed logins together.
    EXPECT_FALSE(share.control());
    EXPECT_FALSE(share.may_watch(phone.id));
    // start_sharing with no logins allows nobody to watch.
    EXPECT_TRUE(share.start_sharing());
    EXPECT_FALSE(share.control());  // a new period starts without control
    EXPECT_FALSE(share.may_watch(phone.id)) << "nor with the logins of the last one";
}

// Watching and control belong to the logins the PC user agreed to: a later login waits until it is
// allowed, gets no control with it, and an empty login id is never anyone's.
TEST(ScreenShareTest, ConsentIsForTheNamedLoginsAndOthersWait) {
    FakeScreenCapture screen;
    test::TestSettings settings;
    ScreenShare share(screen, settings.reader());
    const LoginOrigin first{false, "", false, "code-1", "192.168.1.20"};
    const LoginOrigin device{true, "Pixel 8", true, "device-7", ""};
    const LoginOrigin later{false, "", false, "code-2", "192.168.1.30"};
    share.start_sharing({first, device});
    share.set_control(true, {first.id, later.id});  // only those that may watch get it

    struct Case {
        const LoginOrigin& login;
        bool watch;
        bool control;
    };
    // The device may watch but gets no control, because it was not in the control list; later was
    // in that list but is not a watcher.
    for (const Case& c : {Case{first, true, true}, Case{device, true, false}, Case{later, false, false}}) {
        EXPECT_EQ(share.may_watch(c.login.id), c.watch) << c.login.id;
        EXPECT_EQ(share.may_control(c.login.id), c.control) << c.login.id;
    }
    EXPECT_FALSE(share.may_watch(""));

    // Noting the same login twice keeps one entry, and a login that may already watch is not
    // added.
    share.note_waiting(later);
    share.note_waiting(later);
    share.note_waiting(first);  // may watch already: it does not wait
    EXPECT_EQ(share.waiting(), std::vector<LoginOrigin>{later});
    EXPECT_EQ(share.status(later.id)["waiting"], true);
    EXPECT_TRUE(share.allow_watcher(later));
    EXPECT_TRUE(share.waiting().empty());
    EXPECT_TRUE(share.may_watch(later.id));
    EXPECT_FALSE(share.may_control(later.id)) << "control was given before it could watch";
    // Watchers are listed in the order they were allowed: the two from start_sharing, then the one
    // admitted later.
    EXPECT_EQ(share.watchers(), (std::vector<LoginOrigin>{first, device, later}));

    // With no ids given, control is taken from every login.
    share.set_control(false);
    EXPECT_FALSE(share.may_control(first.id));
    share.stop_sharing();
    // Once sharing has stopped, a waiting login can no longer be admitted.
    EXPECT_FALSE(share.allow_watcher(later));
}

TEST(ScreenShareTest, StatusReportsConsentScreenAndInterval) {
    FakeScreenCapture screen({0, 0, 2560, 1440}, {-1280, 0, 3840, 1440});
    test::TestSettings settings;
    settings.set("remote_screen_mode", "all");
    settings.set("remote_frame_delay_ms", 90);
    ScreenShare share(screen, settings.reader());
    share.start_sharing({LoginOrigin{false, "", false, "code-1", ""}});
    // The reported delay is 180, the clamped floor, not the stored 90. In "all" mode the size is
    // that of the second rectangle, 3840x1440. No frame has been asked for, so viewer_active is
    // false.
    EXPECT_EQ(share.status("code-1"), (Json{{"enabled", true},
                                            {"control", false},
                                            {"waiting", false},
                                            {"mode", "all"},
                                            {"screen_width", 3840},
                                            {"screen_height", 1440},
                                            {"viewer_active", false},
                                            {"frame_delay_ms", 180}}));
    // When the screen cannot be read, status falls back to 1920x1080.
    screen.set_unreadable(true);
    EXPECT_EQ(share.status()["screen_width"], 1920);
    EXPECT_EQ(share.status()["screen_height"], 1080);
}

}  // namespace
}  // namespace vopa::remote
