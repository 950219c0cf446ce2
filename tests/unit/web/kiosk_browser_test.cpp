// The kiosk player with the real browser (chromium) on its own X server, against pages on 127.0.0.1 with
// the portal's origin redirected there and "localhost" standing for every other site.
#include "hub/web/kiosk_browser.h"

#include <atomic>
#include <cstdlib>
#include <fstream>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/platform.h"
#include "hub/web/kiosk_player.h"
#include "hub/web/portal_guard.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"

// Runs KioskPlayer end to end with a real browser: each test starts an X server, writes a shell
// wrapper that runs chromium, serves a portal and a second site from two FakeHttpServers, and
// launches a session. It then watches what each server is asked for, which pages the browser's
// debugging endpoint lists, and what the RecordingWindow and History receive. The player's
// window-thread tasks run only while wait_for pumps the ManualWindowQueue, so every expectation
// about the window or the history must follow such a wait. TearDown ends any browser still running
// before the player is destroyed.
extern char** environ;

namespace vopa::web {
namespace {

using namespace std::chrono_literals;
using test::FakeAnswer;
using test::FakeHttpServer;
using test::XServer;

// Stores every callback from the player, so tests can check the texts shown and whether the window
// was hidden and then restored.
class RecordingWindow final : public KioskWindow {
  public:
    void show_info(const std::string& text) override { infos.push_back(text); }
    void show_error(const std::string& text) override { errors.push_back(text); }
    void set_status(const std::string& text) override { statuses.push_back(text); }
    void hide_window() override { hidden = true; }
    // Restoring clears hidden and sets restored, so a test can tell that the window came back
    // after being hidden.
    void restore_window() override { hidden = false, restored = true; }
    void history_changed() override { ++history_changes; }

    std::vector<std::string> infos, errors, statuses;
    bool hidden = false;
    bool restored = false;
    int history_changes = 0;
};

// The script of a portal page: an advertising request, reported back, then the page leaves the portal.
std::string leaving_page(const std::string& ad_url, const std::string& elsewhere) {
    // With no-cors, only whether the request goes through decides whether the portal then receives
    // /ad-loaded or /ad-blocked; an empty elsewhere skips the navigation.
    return "<html><head><title>Portal game</title></head><body><script>"
           "fetch('" +
           ad_url +
           "', {mode: 'no-cors'})"
           ".then(() => fetch('/ad-loaded'), () => fetch('/ad-blocked'))"
           ".finally(() => { if ('" +
           elsewhere + "') location.href = '" + elsewhere +
           "'; });"
           "</script></body></html>";
}

class KioskBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A machine without Xvfb skips these tests instead of failing them.
        if (x_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        // The browser the player starts inherits DISPLAY and so opens on the test's X server.
        setenv("DISPLAY", x_server.display().c_str(), 1);
        // As root the browser runs only without its sandbox; the wrapper keeps the browser's own pid.
        const auto wrapper = dir / "chromium";
        // The player's own arguments arrive through "$@", after the fixed flags.
        std::ofstream(wrapper) << "#!/bin/sh\nexec /usr/bin/chromium "
                               << (geteuid() == 0 ? "--no-sandbox " : "")
                               << "--disable-gpu --disable-dev-shm-usage --password-store=basic \"$@\"\n";
        // owner_all makes the wrapper executable for the launcher that runs it.
        std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
        // While it stays open, this page fetches /tick every 100 ms, so the tick count shows
        // whether it is still alive.
        elsewhere.answer("/elsewhere", {.content_type = "text/html",
                                        .body = "<html><body><script>setInterval(() => fetch('/tick'), 100);"
                                                "</script></body></html>"});
        // The portal root is the start page the guard opens.
        portal.answer("/", {.content_type = "text/html", .body = "<html><title>Start</title></html>"});
    }
    void TearDown() override {
        if (player && player->browser_pid()) platform.launcher->terminate(*player->browser_pid());
        player.reset();
    }

    // The resolver test passes {"localhost"} here to make the other site an advertising host.
    void make_player(std::vector<std::string> ad_hosts = default_ad_hosts()) {
        player = std::make_unique<KioskPlayer>(
            KioskConfig{.portal = PortalSite::from_origin(portal.origin()),
                        .player_folder = dir / "webplayer",
                        .ad_hosts = std::move(ad_hosts),
                        .find_browser = [this] { return (dir / "chromium").string(); }},
            window, *platform.launcher, history, queue, sessions::system_clock());
    }
    bool portal_saw(const std::string& target) {
        const auto targets = portal.seen_targets();
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    }
    std::size_t elsewhere_count(const std::string& target) {
        const auto targets = elsewhere.seen_targets();
        return static_cast<std::size_t>(std::count(targets.begin(), targets.end(), target));
    }
    // The top-level pages the browser shows now.
    std::vector<std::string> page_urls() {
        std::vector<std::string> urls;
        // The port is read from the guarded profile in the player folder; until the browser has
        // written it, the list stays empty.
        const auto port = read_debugging_port(dir / "webplayer" / std::string(GUARDED_PROFILE));
        if (!port) return urls;
        // Errors from the debug endpoint, for example while the browser starts or ends, leave the
        // list empty or partial instead of failing the test.
        try {
            for (const Json& target : debug_json(*port, "/json"))
                if (target.value("type", "") == "page") urls.push_back(target.value("url", ""));
        } catch (const std::exception&) {
        }
        return urls;
    }
    bool any_page_starts_with(const std::string& prefix) {
        const auto urls = page_urls();
        return std::any_of(urls.begin(), urls.end(),
                           [&](const std::string& url) { return url.starts_with(prefix); });
    }
    // Runs the window thread's tasks while waiting.
    template <typename Predicate>
    bool wait_for(Predicate done, std::chrono::seconds limit = 30s) {
        return test::wait_until(
            [&] {
                // Runs the tasks the player posted for the window thread and moves the queue on by
                // 20 on each poll.
                queue->run_posted();
                queue->advance(20);
                return done();
            },
            limit);
    }

    XServer x_server;
    test::TempDir dir;
    // The real platform, so that the launcher really starts and ends the browser.
    platform::Platform platform = platform::make_platform();
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    sessions::History history{folder, sessions::system_clock()};
    std::shared_ptr<test::ManualWindowQueue> queue = std::make_shared<test::ManualWindowQueue>();
    RecordingWindow window;
    FakeHttpServer portal;
    FakeHttpServer elsewhere;
    std::unique_ptr<KioskPlayer> player;
};

TEST_F(KioskBrowserTest, GuardKeepsTheKioskOnThePortalAndTheSessionEndsInTheHistory) {
    // Same port as the other server but the host "localhost", so the browser sees a different site
    // from the portal on 127.0.0.1.
    const std::string other_site =
        "http://localhost:" + elsewhere.origin().substr(elsewhere.origin().rfind(':') + 1);
    portal.answer("/leave", {.content_type = "text/html",
                             .body = leaving_page(other_site + "/ad", other_site + "/elsewhere")});
    make_player();
    const auto started = std::chrono::steady_clock::now();
    // Ad blocking is on, but the default ad hosts do not name "localhost", so the advertising
    // request still goes through.
    player->launch_portal("Space Waves", portal.origin() + "/leave",
                          {.adblock = true, .lock_external = true});
    // On failure, the message shows the first error the window received.
    ASSERT_TRUE(player->running()) << (window.errors.empty() ? "" : window.errors.front());
    EXPECT_EQ(player->session_name(), "Space Waves");
    ASSERT_TRUE(wait_for([&] { return window.hidden; }));

    // Without the rules for "localhost", the advertising request reaches the other site.
    ASSERT_TRUE(wait_for([&] { return portal_saw("/ad-loaded"); }));
    // The page went elsewhere; the guard opened the start page first and closed the page that left.
    ASSERT_TRUE(wait_for([&] { return elsewhere_count("/elsewhere") > 0; }));
    ASSERT_TRUE(wait_for([&] {
        return portal_saw("/") && !any_page_starts_with(other_site) &&
               any_page_starts_with(portal.origin() + "/");
    }));

    // The browser ends (as with Alt+F4): one entry in the history, the window comes back.
    platform.launcher->terminate(*player->browser_pid());
    ASSERT_TRUE(wait_for([&] { return window.restored; }));
    // Measured from before the launch, so the recorded duration can be at most this plus one
    // second of slack.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_FALSE(player->running());
    ASSERT_EQ(history.entries().size(), 1u);
    const Json& entry = history.entries()[0];
    EXPECT_EQ(entry["kind"], "online_game");
    EXPECT_EQ(entry["title"], "Space Waves");
    EXPECT_EQ(entry["launcher"], "CrazyGames Launcher");
    EXPECT_EQ(entry["url"], portal.origin() + "/leave");
    EXPECT_GE(entry["duration"].get<double>(), 0.0);
    EXPECT_LE(entry["duration"].get<double>(), elapsed + 1.0);
    EXPECT_TRUE(window.statuses.back().starts_with("Zurück aus Space Waves • "));
}

TEST_F(KioskBrowserTest, WithoutTheLockPagesThatLeaveStayAndClosingTheHubEndsTheBrowserUnrecorded) {
    const std::string other_site =
        "http://localhost:" + elsewhere.origin().substr(elsewhere.origin().rfind(':') + 1);
    portal.answer("/leave", {.content_type = "text/html",
                             .body = leaving_page(portal.origin() + "/own", other_site + "/elsewhere")});
    make_player();
    player->launch_portal("Space Waves", portal.origin() + "/leave",
                          {.adblock = false, .lock_external = false});
    ASSERT_TRUE(player->running());
    // The other site's page keeps running: it asks for ten ticks a second apart of a tenth.
    ASSERT_TRUE(wait_for([&] { return elsewhere_count("/tick") >= 15; }));
    EXPECT_TRUE(any_page_starts_with(other_site + "/elsewhere"));
    // The portal root was never asked for, so the guard did not open the start page.
    EXPECT_FALSE(portal_saw("/"));

    // A second launch while the session runs is refused with its name.
    player->launch_online_game(WebItem{.name = "Other", .url = "https://example.com/"}, {});
    EXPECT_EQ(window.infos, std::vector<std::string>{"Space Waves läuft bereits im Vopa Fullscreen Player."});

    const std::uint32_t pid = *player->browser_pid();
    // kill with signal 0 only checks that the process exists, so the wait ends once the browser
    // has gone.
    player->close();
    ASSERT_TRUE(wait_for([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
    // Pumps once more, so any task posted for the end of the session runs before the history is
    // checked.
    queue->run_posted();
    EXPECT_TRUE(history.entries().empty());
}

TEST_F(KioskBrowserTest, ResolverRulesMakeAListedHostUnreachable) {
    const std::string other_site =
        "http://localhost:" + elsewhere.origin().substr(elsewhere.origin().rfind(':') + 1);
    // An empty target keeps the page on the portal after its advertising request.
    portal.answer("/ads", {.content_type = "text/html", .body = leaving_page(other_site + "/ad", "")});
    // Listing "localhost" as an advertising host makes the other site unreachable for this
    // session.
    make_player({"localhost"});
    player->launch_portal("Ads", portal.origin() + "/ads", {.adblock = true, .lock_external = false});
    ASSERT_TRUE(player->running());
    ASSERT_TRUE(wait_for([&] { return portal_saw("/ad-blocked"); }));
    // The request never reached the other server, so it was stopped before leaving the browser.
    EXPECT_EQ(elsewhere_count("/ad"), 0u);
}

}  // namespace
}  // namespace vopa::web
