// The phone companion in a real browser: a hub window with the games, sessions and phone units over a
// prepared data folder serves on 127.0.0.1, and tests/browser/phone_page.mjs drives Debian's chromium
// through Playwright against it (login page, wrong and right code, the page at three phone widths with a
// 60-character title, what starting a game that cannot start, starting and stopping a helper game and
// starting it twice answer, the connection line while the server is stopped, a new code on the PC, the
// pages in English at the narrowest width, the login limit). The script asks for the PC's side on its
// standard output.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "hub/app/hub_parts.h"
#include "hub/apps/app_library.h"
#include "hub/games/game_library.h"
#include "hub/games/ui/games_feature.h"
#include "hub/i18n/translator.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/platform/linux/proc_process_table.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "tests/support/browser_script.h"
#include "tests/support/free_port.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/stored_games.h"
#include "tests/support/test_paths.h"

extern char** environ;

namespace vopa {
namespace {

const std::string BIN_DIR = vopa::test::bin_dir().string();
const std::string SOURCE_DIR = vopa::test::source_dir().string();
// 60 characters, as long as titles of some shops' editions get.
const std::string LONG_TITLE = "Die unglaublich lange Reise des kleinen Roboters zum Mond II";

// Opens executables by starting them, as the desktop's shell starts a game's program.
class StartingShell final : public platform::Shell {
  public:
    void open(const std::string& target) override {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(target.c_str()), nullptr};
        if (posix_spawn(&pid, target.c_str(), nullptr, nullptr, argv, environ) != 0)
            throw platform::ShellError("cannot start " + target);
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    }
    void open_url(const std::string& url) override { throw platform::ShellError("no browser for " + url); }
};

TEST(PhoneBrowser, ALoggedInPhoneFitsItsScreenIsToldWhatItsActionsDidAndWhenTheHubIsGone) {
    if (!test::playwright_installed(SOURCE_DIR))
        GTEST_SKIP() << "playwright-core is not installed (scripts/setup installs it)";
    test::HubFixture fixture;
    fixture.platform.processes = std::make_unique<platform::ProcProcessTable>();
    fixture.platform.shell = std::make_unique<StartingShell>();

    const auto install = fixture.temp / "Games" / "Helper Game";
    std::filesystem::create_directories(install);
    const auto exe = install / "HelperGame.exe";
    std::filesystem::copy_file(BIN_DIR + "/phone_helper_game", exe);
    // The hub's icon beside the program, as the payload folder holds it.
    if (std::filesystem::exists(BIN_DIR + "/app_icon.png"))
        std::filesystem::copy_file(BIN_DIR + "/app_icon.png", fixture.temp / "app_icon.png");
    const int port = test::free_loopback_port();
    fixture.write_settings(Json{{"setup_complete", true},
                                {"scan_permission", false},
                                {"display_name", "Mia <Tester>"},
                                {"mobile_web_enabled", true},
                                {"mobile_web_port", port}});
    // A game whose program the shell cannot start (no executable): the desktop's reason reaches the phone.
    const auto broken_install = fixture.temp / "Games" / "Broken";
    std::filesystem::create_directories(broken_install);
    const auto broken = broken_install / "Broken.exe";
    std::ofstream(broken) << "not a program";
    write_store(fixture.folder->path("games_cache.json"),
                Json::array({test::stored_game("Helper Game", install.string(), exe.string(), exe.string()),
                             test::stored_game(LONG_TITLE, broken_install.string(), broken.string(),
                                               broken.string())}));

    sessions::History history(*fixture.folder, sessions::system_clock());
    history.load();
    sessions::ProcessWatch watch(history, fixture.platform.processes.get(), fixture.window,
                                 sessions::system_clock());
    games::GameLibrary library(*fixture.folder, fixture.platform, fixture.window, {});
    apps::AppLibrary apps(*fixture.folder, fixture.platform, fixture.window, watch, {});
    games::GamePlayer player(library, watch, fixture.platform);
    HubParts parts{watch, library, apps, player};
    ModuleLinks links;
    offer_hub_parts(parts, links);
    sessions::install_sessions_feature(fixture.composition, watch);
    games::install_games_feature(fixture.composition, library, watch, player);
    switch_on_module(phone::PHONE_MODULE, fixture.composition, &links);
    const auto phone = links.shared<phone::PhoneFeature>();
    ASSERT_TRUE(phone);

    GameHub& hub = fixture.make_hub();
    ASSERT_TRUE(hub.start());
    ASSERT_TRUE(test::wait_until([&] { return phone->running() && library.games().size() == 2; }, 10000));
    EXPECT_EQ(phone->port(), port);

    test::BrowserScript browser(SOURCE_DIR + "/tests/browser/phone_page.mjs", port,
                                BIN_DIR + "/../tests/phone-screenshots");
    browser.set("PHONE_CODE", phone->code());
    browser.on_line = [&](const std::string& line) {
        if (line == "NEW_CODE") {
            phone->new_code(hub);
            browser.answer("done");
        } else if (line == "STOP_SERVER") {
            phone->stop_mobile_web_hub(hub, false);
            browser.answer("done");
        } else if (line == "ENGLISH") {
            i18n::set_active_language("en");
            phone->publish(hub);
            browser.answer(phone->code());
        } else if (line == "START_SERVER") {
            // The same port; a start makes a new code, which the script logs in with.
            phone->start_mobile_web_hub(hub, true);
            browser.answer(phone->code());
        }
    };
    EXPECT_TRUE(browser.run()) << browser.transcript();
    EXPECT_TRUE(browser.finished()) << browser.transcript();

    hub.on_close();
    i18n::set_active_language("de");
    // The game, if the script left it running.
    if (fixture.platform.processes) fixture.platform.processes->kill_image("helpergame.exe");
}

}  // namespace
}  // namespace vopa
