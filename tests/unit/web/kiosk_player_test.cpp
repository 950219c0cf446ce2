// The full-screen player's generic session with a recording process launcher: the command line and
// profile, the hub hidden and restored, the history entry, a second launch, a browser that does not
// start, and no browser at all.
#include "hub/web/kiosk_player.h"

#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa::web {
namespace {

using namespace std::chrono_literals;

class RecordingLauncher final : public platform::ProcessLauncher {
  public:
    std::optional<std::uint32_t> start(const platform::ProcessRequest& launch) override {
        const std::lock_guard lock(mutex);
        started.push_back(launch);
        if (refuse) return std::nullopt;
        return 4242;
    }
    std::optional<int> wait(std::uint32_t, std::chrono::milliseconds timeout) override {
        std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds(5)));
        if (exited) return 0;
        return std::nullopt;
    }
    void terminate(std::uint32_t pid) override {
        terminated.push_back(pid);
        exited = true;
    }
    std::mutex mutex;
    std::vector<platform::ProcessRequest> started;
    std::vector<std::uint32_t> terminated;
    std::atomic<bool> exited{false};
    bool refuse = false;
};

class RecordingWindow final : public KioskWindow {
  public:
    void show_info(const std::string& text) override { infos.push_back(text); }
    void show_error(const std::string& text) override { errors.push_back(text); }
    void set_status(const std::string& text) override { statuses.push_back(text); }
    void hide_window() override { hidden = true; }
    void restore_window() override { hidden = false, ++restores; }
    void history_changed() override {}
    std::vector<std::string> infos, errors, statuses;
    bool hidden = false;
    int restores = 0;
};

class KioskPlayerTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    double now = 5000.0;
    sessions::History history{folder, [this] { return now; }};
    std::shared_ptr<test::ManualWindowQueue> queue = std::make_shared<test::ManualWindowQueue>();
    RecordingWindow window;
    RecordingLauncher launcher;
    std::string browser = "/usr/bin/chromium";
    KioskPlayer player{KioskConfig{.portal = PortalSite::from_origin("https://www.crazygames.com"),
                                   .player_folder = dir / "webplayer",
                                   .ad_hosts = {"ads.example"},
                                   .find_browser = [this] { return browser; }},
                       window,
                       launcher,
                       history,
                       queue,
                       [this] { return now; }};

    const WebItem game{.id = "user-00ff",
                       .name = "Tower Crash",
                       .url = "https://gamepix.com/play/tower",
                       .play_url = "https://gamepix.com/embed/tower",
                       .source = "GamePix"};
};

TEST_F(KioskPlayerTest, GenericSessionFromStartToHistory) {
    player.launch_online_game(game, {});
    ASSERT_EQ(launcher.started.size(), 1u);
    const platform::ProcessRequest& launch = launcher.started[0];
    EXPECT_EQ(launch.program, "/usr/bin/chromium");
    EXPECT_EQ(launch.arguments[1], "https://gamepix.com/embed/tower");
    EXPECT_EQ(launch.arguments[2], "--user-data-dir=" + (dir / "webplayer" / "user-00ff").string());
    EXPECT_EQ(launch.working_dir, dir / "webplayer" / "user-00ff");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "webplayer" / "user-00ff"));
    EXPECT_EQ(std::count(launch.arguments.begin(), launch.arguments.end(), "--remote-debugging-port=0"), 0);
    EXPECT_EQ(window.statuses.back(), "Vopa Fullscreen Player startet: Tower Crash");
    EXPECT_EQ(player.session_name(), "Tower Crash");

    queue->advance(KioskPlayer::GENERIC_HIDE_DELAY_MS - 1);
    EXPECT_FALSE(window.hidden);
    queue->advance(1);
    EXPECT_TRUE(window.hidden);

    player.launch_online_game(game, {});
    EXPECT_EQ(window.infos, std::vector<std::string>{"Tower Crash läuft bereits im Vopa Fullscreen Player."});
    EXPECT_EQ(launcher.started.size(), 1u);

    now += 125.0;
    launcher.exited = true;
    ASSERT_TRUE(test::wait_until([&] { return queue->run_posted() > 0 || !player.running(); }, 30s));
    EXPECT_FALSE(player.running());
    EXPECT_EQ(player.session_name(), "");
    EXPECT_FALSE(window.hidden);
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["launcher"], "Vopa Online Player");
    EXPECT_EQ(history.entries()[0]["duration"], 125);
    EXPECT_EQ(history.entries()[0]["url"], "https://gamepix.com/play/tower");
    EXPECT_EQ(window.statuses.back(), "Zurück aus Tower Crash • 2 Min. 5 Sek. gespielt");
}

TEST_F(KioskPlayerTest, PortalGamesStartGuardedWhateverTheirPlayAddress) {
    player.launch_online_game(WebItem{.name = "Moto",
                                      .url = "https://www.crazygames.com/game/moto",
                                      .play_url = "https://elsewhere.example/"},
                              {.adblock = true, .lock_external = false});
    ASSERT_EQ(launcher.started.size(), 1u);
    const auto& args = launcher.started[0].arguments;
    EXPECT_EQ(args[1], "https://crazygames.com/game/moto");
    EXPECT_EQ(args[2], "--user-data-dir=" + (dir / "webplayer" / "crazygames_launcher").string());
    EXPECT_NE(std::find(args.begin(), args.end(),
                        "--host-resolver-rules=MAP ads.example ~NOTFOUND, MAP *.ads.example ~NOTFOUND"),
              args.end());
    EXPECT_EQ(window.statuses.back(), "CrazyGames Fullscreen Launcher startet: Moto");
    player.close();
    EXPECT_EQ(launcher.terminated, std::vector<std::uint32_t>{4242});
}

TEST_F(KioskPlayerTest, BrowserMissingOrNotStarting) {
    browser.clear();
    player.launch_online_game(game, {});
    EXPECT_TRUE(launcher.started.empty());
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_TRUE(window.errors[0].starts_with("Für den Vopa Fullscreen Player wurde weder Microsoft Edge"));

    browser = "/nowhere/chromium";
    launcher.refuse = true;
    player.launch_online_game(game, {});
    EXPECT_FALSE(player.running());
    EXPECT_EQ(window.restores, 1);
    ASSERT_EQ(window.errors.size(), 2u);
    EXPECT_TRUE(window.errors[1].starts_with(
        "Online Game konnte nicht im Vopa Fullscreen Player gestartet werden.\n\n"));
    // A play address that is no web page is never handed to the browser.
    launcher.refuse = false;
    player.launch_online_game(WebItem{.name = "X", .url = "file:///etc/passwd"}, {});
    EXPECT_EQ(launcher.started.size(), 1u);
}

}  // namespace
}  // namespace vopa::web
