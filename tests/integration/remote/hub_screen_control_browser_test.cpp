// Finger control of the PC through the real hub: a hub window with the phone companion and the remote
// screen serves on 127.0.0.1 with the X11 backends on an Xvfb screen of the test's own, and
// tests/browser/screen_control.mjs logs a 390 × 844 touch phone in with the connection code and controls
// the PC: taps at two zoom levels, a long press, two-finger scrolling, the key row's sticky modifiers,
// the text field's Enter, the full screen, and taps while control is locked.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "hub/app/hub_parts.h"
#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/remote/remote_screen.h"
#include "hub/remote/ui/remote_feature.h"
#include "hub/remote/ui/remote_module.h"
#include "hub/sessions/process_watch.h"
#include "tests/support/browser_script.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/test_paths.h"
#include "tests/support/x_server.h"

// clang-format off
#include "tests/integration/remote/target_window.h"  // last: Xlib's macros clash with the headers above
// clang-format on

namespace vopa {
namespace {

const std::string BIN_DIR = vopa::test::bin_dir().string();
const std::string SOURCE_DIR = vopa::test::source_dir().string();

// The hub with its phone server and remote screen on an X server of the test's own, the red window on
// it, and what a script needs to log a phone in and share the screen with it.
class HubScreenControl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::playwright_installed(SOURCE_DIR))
            GTEST_SKIP() << "playwright-core is not installed (scripts/setup installs it)";
        if (x_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        target.emplace(x_server.display());
        ASSERT_TRUE(target->open());
        // The hub's screen backends use $DISPLAY; its window stays on Qt's offscreen platform.
        setenv("DISPLAY", x_server.display().c_str(), 1);

        if (std::filesystem::exists(BIN_DIR + "/app_icon.png"))
            std::filesystem::copy_file(BIN_DIR + "/app_icon.png", fixture.temp / "app_icon.png");
        port = test::free_loopback_port();
        fixture.write_settings(Json{{"setup_complete", true},
                                    {"scan_permission", false},
                                    {"mobile_web_enabled", true},
                                    {"mobile_web_port", port},
                                    {"remote_live_fps", 10}});
        history.emplace(*fixture.folder, sessions::system_clock());
        history->load();
        watch.emplace(*history, nullptr, fixture.window, sessions::system_clock());
        library.emplace(*fixture.folder, fixture.platform, fixture.window, games::ScanJob{});
        apps.emplace(*fixture.folder, fixture.platform, fixture.window, *watch, apps::AppScanJob{});
        player.emplace(*library, *watch, fixture.platform);
        parts.emplace(HubParts{*watch, *library, *apps, *player});
        offer_hub_parts(*parts, links);
        switch_on_module(phone::PHONE_MODULE, fixture.composition, &links);
        switch_on_module(remote::REMOTE_SCREEN_MODULE, fixture.composition, &links);
        phone = links.shared<phone::PhoneFeature>();
        remote_feature = links.shared<remote::RemoteFeature>();
        ASSERT_TRUE(phone && remote_feature);

        hub = &fixture.make_hub();
        ASSERT_TRUE(hub->start());
        ASSERT_TRUE(test::wait_until([&] { return phone->running() && remote_feature->remote(); }, 10000));
        remote = remote_feature->remote();
        target->events();
    }
    void TearDown() override {
        remote.reset();
        if (hub != nullptr) hub->on_close();
    }

    // The PC user shares with the phones logged in now, as the consent dialog names them, and allows
    // them control.
    void share_and_allow_control() {
        std::vector<remote::LoginOrigin> shared_with;
        test::wait_until([&] { return !phone->present_logins().empty(); }, 30000);
        for (const phone::PhoneLogin& login : phone->present_logins())
            shared_with.push_back(
                {login.trusted_device, login.device_name, login.tunnel, login.id, login.address});
        std::vector<std::string> ids;
        for (const remote::LoginOrigin& login : shared_with)
            ids.push_back(login.id);
        remote->start_sharing(shared_with);
        remote->set_control(true, ids);
    }

    test::XServer x_server;
    std::optional<test::TargetWindow> target;
    test::HubFixture fixture;
    int port = 0;
    std::optional<sessions::History> history;
    std::optional<sessions::ProcessWatch> watch;
    std::optional<games::GameLibrary> library;
    std::optional<apps::AppLibrary> apps;
    std::optional<games::GamePlayer> player;
    std::optional<HubParts> parts;
    ModuleLinks links;
    std::shared_ptr<phone::PhoneFeature> phone;
    std::shared_ptr<remote::RemoteFeature> remote_feature;
    GameHub* hub = nullptr;
    std::shared_ptr<remote::RemoteScreen> remote;
};

// A button press as "press <button> <x> <y>" inside the red window, read back.
struct Press {
    int button = 0, x = 0, y = 0;
};
std::optional<Press> press_of(const std::string& event) {
    Press press;
    if (std::sscanf(event.c_str(), "press %d %d %d", &press.button, &press.x, &press.y) != 3)
        return std::nullopt;
    return press;
}

TEST_F(HubScreenControl, FingersZoomTapHoldScrollPressKeysAndFillTheFullScreen) {
    test::BrowserScript browser(SOURCE_DIR + "/tests/browser/screen_control.mjs", port,
                                BIN_DIR + "/../tests/phone-screenshots");
    browser.set("PHONE_CODE", phone->code());
    // What each step's gesture must bring to the red window before the script goes on.
    const std::map<std::string, std::function<bool(const std::vector<std::string>&)>> arrived{
        {"TAP_ZOOM1", [](const auto& events) { return !events.empty(); }},
        {"TAP_ZOOM2", [](const auto& events) { return !events.empty(); }},
        {"LONG_PRESS", [](const auto& events) { return !events.empty(); }},
        {"SCROLL", [](const auto& events) { return events.size() >= 2; }},
        {"CTRL_TAB", [](const auto& events) { return !events.empty(); }},
        {"TEXT", [](const auto& events) { return events.size() >= 3; }},
        {"TAP_FULL", [](const auto& events) { return !events.empty(); }},
    };
    std::map<std::string, std::vector<std::string>> seen;
    std::vector<std::string> while_locked;
    browser.on_line = [&](const std::string& line) {
        if (line == "LOGGED_IN") {
            share_and_allow_control();
            target->events();
            browser.answer("shared");
        } else if (line.starts_with("STEP ")) {
            const std::string step = line.substr(5);
            std::vector<std::string>& events = seen[step];
            test::wait_until(
                [&] {
                    for (std::string& event : target->events())
                        events.push_back(std::move(event));
                    return arrived.contains(step) && arrived.at(step)(events);
                },
                30000);
            browser.answer("next");
        } else if (line == "LOCK") {
            remote->set_control(false);
            browser.answer("locked");
        }
    };
    EXPECT_TRUE(browser.run()) << browser.transcript();
    while_locked = target->events();
    ASSERT_TRUE(browser.finished()) << browser.transcript();
    const std::string& output = browser.output;
    EXPECT_EQ(output.find("FAIL"), std::string::npos) << output;

    // Taps land on the screen point under the finger, zoomed or not; the red window is at (100, 100).
    struct Expected {
        const char* step;
        int button, x, y;
    };
    for (const Expected& expected :
         {Expected{"TAP_ZOOM1", 1, 200, 100}, Expected{"TAP_ZOOM2", 1, 300, 200},
          Expected{"LONG_PRESS", 3, 250, 150}, Expected{"TAP_FULL", 1, 200, 100}}) {
        ASSERT_EQ(seen[expected.step].size(), 1u) << expected.step << ": " << output;
        const auto press = press_of(seen[expected.step][0]);
        ASSERT_TRUE(press) << seen[expected.step][0];
        EXPECT_EQ(press->button, expected.button) << expected.step;
        EXPECT_NEAR(press->x, expected.x, 4) << expected.step;
        EXPECT_NEAR(press->y, expected.y, 4) << expected.step;
    }
    // Fingers moving down turn the wheel away from the user (button 4) where they are.
    for (const std::string& event : seen["SCROLL"]) {
        const auto press = press_of(event);
        ASSERT_TRUE(press) << event;
        EXPECT_EQ(press->button, 4);
        EXPECT_NEAR(press->x, 200, 6);
        EXPECT_NEAR(press->y, 100, 6);
    }
    EXPECT_EQ(seen["CTRL_TAB"], (std::vector<std::string>{"key Tab+ctrl"}));
    EXPECT_EQ(seen["TEXT"], (std::vector<std::string>{"key a", "key b", "key Return"}));

    // Locked: nothing arrives, and the phone shows the hub's reason once for three taps and a swipe.
    EXPECT_TRUE(while_locked.empty()) << while_locked.size();
    EXPECT_NE(output.find("REFUSED 1 Steuerung wurde am PC nicht freigegeben."), std::string::npos) << output;
}

}  // namespace
}  // namespace vopa
