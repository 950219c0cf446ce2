// The PC screen on the phone through the real hub: a hub window with the phone companion and the
// remote screen serves on 127.0.0.1 with the X11 backends on an Xvfb screen of the test's own, and
// tests/browser/phone_screen.mjs logs in with the connection code in Debian's chromium, opens the
// screen tab, reads a pixel of the drawn frame, reads the first bytes of a stream opened without and
// with ?format=jpeg, and taps; the tap arrives as a click on the X screen while control is allowed and
// is refused once the PC locks it.
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "hub/app/hub_parts.h"
#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/remote/jpeg_encoder.h"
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

TEST(HubScreenBrowser, ALoggedInPhoneSeesThePcScreenTapsOnlyWhileControlIsAllowedAndALaterPhoneWaits) {
    if (!test::playwright_installed(SOURCE_DIR))
        GTEST_SKIP() << "playwright-core is not installed (scripts/setup installs it)";
    test::XServer x_server;
    if (x_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
    test::TargetWindow target(x_server.display());
    ASSERT_TRUE(target.open());
    // The hub's screen backends use $DISPLAY; its window stays on Qt's offscreen platform.
    setenv("DISPLAY", x_server.display().c_str(), 1);

    test::HubFixture fixture;
    if (std::filesystem::exists(BIN_DIR + "/app_icon.png"))
        std::filesystem::copy_file(BIN_DIR + "/app_icon.png", fixture.temp / "app_icon.png");
    const int port = test::free_loopback_port();
    fixture.write_settings(Json{{"setup_complete", true},
                                {"scan_permission", false},
                                {"mobile_web_enabled", true},
                                {"mobile_web_port", port},
                                {"remote_live_fps", 10}});
    sessions::History history(*fixture.folder, sessions::system_clock());
    history.load();
    sessions::ProcessWatch watch(history, nullptr, fixture.window, sessions::system_clock());
    games::GameLibrary library(*fixture.folder, fixture.platform, fixture.window, {});
    apps::AppLibrary apps(*fixture.folder, fixture.platform, fixture.window, watch, {});
    games::GamePlayer player(library, watch, fixture.platform);
    HubParts parts{watch, library, apps, player};
    ModuleLinks links;
    offer_hub_parts(parts, links);
    switch_on_module(phone::PHONE_MODULE, fixture.composition, &links);
    switch_on_module(remote::REMOTE_SCREEN_MODULE, fixture.composition, &links);
    const auto phone = links.shared<phone::PhoneFeature>();
    const auto remote_feature = links.shared<remote::RemoteFeature>();
    ASSERT_TRUE(phone && remote_feature);

    GameHub& hub = fixture.make_hub();
    ASSERT_TRUE(hub.start());
    ASSERT_TRUE(test::wait_until([&] { return phone->running() && remote_feature->remote(); }, 10000));
    std::shared_ptr<remote::RemoteScreen> remote = remote_feature->remote();
    target.clicks();

    test::BrowserScript browser(SOURCE_DIR + "/tests/browser/phone_screen.mjs", port,
                                BIN_DIR + "/../tests/phone-screenshots");
    browser.set("PHONE_CODE", phone->code());
    std::vector<std::pair<int, int>> clicks_while_allowed;
    std::vector<std::pair<int, int>> clicks_while_locked;
    std::vector<remote::LoginOrigin> shared_with;
    browser.on_line = [&](const std::string& line) {
        if (line == "LOGGED_IN") {
            // The PC user shares for the phones logged in now, as the consent dialog names them.
            test::wait_until([&] { return !phone->present_logins().empty(); }, 30000);
            for (const phone::PhoneLogin& login : phone->present_logins())
                shared_with.push_back(
                    {login.trusted_device, login.device_name, login.tunnel, login.id, login.address});
            std::vector<std::string> ids;
            for (const remote::LoginOrigin& login : shared_with)
                ids.push_back(login.id);
            remote->start_sharing(shared_with);
            remote->set_control(true, ids);
            browser.answer("shared");
        }
        if (line == "TAPPED") {
            test::wait_until(
                [&] {
                    for (const auto& click : target.clicks())
                        clicks_while_allowed.push_back(click);
                    return !clicks_while_allowed.empty();
                },
                30000);
            remote->set_control(false);
            browser.answer("locked");
        }
    };
    EXPECT_TRUE(browser.run()) << browser.transcript();
    clicks_while_locked = target.clicks();
    ASSERT_TRUE(browser.finished()) << browser.transcript();
    const std::string& output = browser.output;

    // The frame shows the red window (the 1280 × 800 screen scaled to 1024 × 640).
    std::istringstream pixel(output.substr(output.find("PIXEL ") + 6));
    int r = 0, g = 0, b = 0, width = 0, height = 0;
    pixel >> r >> g >> b >> width >> height;
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 640);
    // The page asks for JPEG: the flat red is drawn within a few steps of its value.
    EXPECT_NEAR(r, 0xD0, 12);
    EXPECT_NEAR(g, 0x20, 12);
    EXPECT_NEAR(b, 0x20, 12);
    // PNG for a stream that asks for nothing, JPEG for one that asks for it (where the build has it).
    EXPECT_NE(output.find(remote::jpeg_available() ? "FORMATS 89504e ffd8ff" : "FORMATS 89504e 89504e"),
              std::string::npos)
        << output;
    // The tap at (300, 200) on the screen is a click at (200, 100) inside the window.
    ASSERT_FALSE(clicks_while_allowed.empty());
    EXPECT_NEAR(clicks_while_allowed[0].first, 200, 3);
    EXPECT_NEAR(clicks_while_allowed[0].second, 100, 3);
    EXPECT_NE(output.find("TOAST Steuerung wurde am PC nicht freigegeben."), std::string::npos) << output;
    EXPECT_TRUE(clicks_while_locked.empty());

    // Shared for the one phone logged in then; the later one waits, is shown to the PC user, and its
    // page never got a frame.
    ASSERT_EQ(shared_with.size(), 1u);
    EXPECT_EQ(shared_with[0].address, "127.0.0.1");
    EXPECT_NE(output.find("WAITING none"), std::string::npos) << output;
    const std::vector<remote::LoginOrigin> waiting = remote->share().waiting();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_NE(waiting[0].id, shared_with[0].id);

    remote.reset();
    hub.on_close();
}

}  // namespace
}  // namespace vopa
