// The vopa-hub program as users and the launcher meet it: exit codes, termination, support commands.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait.h"

namespace vopa {
namespace {

using test::ChildProcess;
using test::TempDir;
using namespace std::chrono_literals;

// Folder of the built programs, read once when the file's statics are set up.
const std::string BIN_DIR = vopa::test::bin_dir().string();

// Points APPDATA and HOME at the temporary folder, so the hub's data lands in dir/VopaGameHub,
// where the tests read it. The offscreen Qt platform lets the window open without a display.
std::map<std::string, std::string> hub_env(const TempDir& dir) {
    return {{"APPDATA", dir.path().string()},
            {"HOME", dir.path().string()},
            {"XDG_CONFIG_HOME", (dir / "config").string()},
            {"QT_QPA_PLATFORM", "offscreen"}};
}

TEST(HubProcess, DataFolderThatCannotBeCreatedEndsWithOne) {
    TempDir dir;
    // A regular file takes the place where the data folder should be created, so creating it must
    // fail and the hub must end with 1.
    test::write_file(dir / "appdata", "a file where the folder should go");
    auto env = hub_env(dir);
    env["APPDATA"] = (dir / "appdata").string();
    EXPECT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub", {}, env).finish(), 1);
}

// The start writes the complete settings with the new client id before the first dialog or the window
// (its termination handling is in place by then: a signal from now on ends the hub through the close
// sequence).
bool wait_for_settings(const TempDir& dir) {
    // Polls for up to 60 seconds until settings.json holds a client_id.
    return test::wait_until(
        [&] { return load_json(dir / "VopaGameHub/settings.json", nullptr).contains("client_id"); }, 60s);
}

// A first start writes the complete settings before the wizard asks anything; ending the process while
// the wizard is open is a cancelled setup.
TEST(HubProcess, FirstStartWritesCompleteSettingsAndEndsCleanlyDuringTheWizard) {
    TempDir dir;
    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, hub_env(dir));
    // The result is only asserted after the kill and finish below, so the child is ended and
    // reaped even when the wait timed out.
    const bool written = wait_for_settings(dir);
    Json settings = load_json(dir / "VopaGameHub/settings.json", nullptr);
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);
    ASSERT_TRUE(written);
    std::vector<std::string> keys;
    for (const auto& [key, value] : settings.items())
        keys.push_back(key);
    // ElementsAre checks order and count: exactly these 32 keys, in this order, with nothing
    // before, between or after them.
    EXPECT_THAT(
        keys, ::testing::ElementsAre(
                  "setup_complete", "display_name", "language", "scan_permission", "manual_folders",
                  "online_enabled", "relay_url", "client_id", "client_token", "steam_api_key", "steam_id64",
                  "share_presence", "share_game", "join_uri", "artwork_enabled", "steamgriddb_api_key",
                  "tmdb_api_key", "aim_sounds", "aim_highscore", "crazygames_adblock",
                  "crazygames_lock_external", "mobile_web_enabled", "mobile_web_port", "mobile_web_lan_only",
                  "cloud_web_enabled", "cloud_auto_start", "cloud_provider", "remote_screen_mode",
                  "remote_max_width", "remote_frame_delay_ms", "trusted_devices", "remote_live_fps"));
    // The four secret fields stay empty strings in the plain settings file.
    for (const char* secret : {"client_token", "steam_api_key", "steamgriddb_api_key", "tmdb_api_key"}) {
        EXPECT_EQ(settings[secret], "") << secret;
    }
    // Only the length of the new id is checked: 36 characters.
    EXPECT_THAT(settings["client_id"].get<std::string>(), ::testing::SizeIs(36));
    // The secure settings file must begin with the 4-byte tag VOP1.
    EXPECT_EQ(test::read_file(dir / "VopaGameHub/secure_settings.bin").substr(0, 4), "VOP1");
}

TEST(HubProcess, TerminationRunsTheCloseSequenceAndExitsWithZero) {
    TempDir dir;
    write_store(dir / "VopaGameHub/settings.json", Json{{"setup_complete", true}, {"unknown_key", 7}});
    ChildProcess hub = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, hub_env(dir));
    EXPECT_TRUE(wait_for_settings(dir));
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);
    Json settings = load_json(dir / "VopaGameHub/settings.json", nullptr);
    EXPECT_EQ(settings["unknown_key"], 7);
    // The store written above had only two keys, so this default must have been added by the hub.
    EXPECT_EQ(settings["mobile_web_port"], 8767) << "unit defaults are part of the file from the first start";
    EXPECT_THAT(settings["client_id"].get<std::string>(), ::testing::SizeIs(36));
}

// Builds `entries` history records titled "Game 0", "Game 1", …; the duration 60 + i makes each
// record differ.
Json history_of(int entries) {
    Json history = Json::array();
    for (int i = 0; i < entries; ++i) {
        history.push_back({{"title", "Game " + std::to_string(i)},
                           {"launcher", "Steam"},
                           {"duration", 60 + i},
                           {"kind", "game"},
                           {"url", ""},
                           {"started_at", "2026-01-01T10:00:00"},
                           {"ended_at", "2026-01-01T10:01:00"}});
    }
    return history;
}

// Polls hub.log for `text` until it appears or `timeout` (30 s unless given) runs out.
bool log_says(const TempDir& dir, const std::string& text, std::chrono::seconds timeout = 30s) {
    return test::wait_until(
        [&] { return test::read_file(dir / "VopaGameHub/hub.log").find(text) != std::string::npos; },
        timeout);
}

// One hub per data folder: a second start brings the running hub's window to the front and ends with
// 0 without touching the stores; a hub killed outright leaves a lock that does not block the next start.
TEST(HubProcess, ASecondStartHandsOverToTheRunningHubAndAKilledHubsLockIsTakenOver) {
    TempDir dir;
    write_store(dir / "VopaGameHub/settings.json", Json{{"setup_complete", true}});
    write_store(dir / "VopaGameHub/history.json", history_of(50));
    const std::string stored = test::read_file(dir / "VopaGameHub/history.json");

    ChildProcess killed = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, hub_env(dir));
    ASSERT_TRUE(wait_for_settings(dir));
    // SIGKILL leaves no chance for a close sequence, so hub.lock stays behind. finish reports a
    // death by signal as the negated signal number.
    kill(killed.pid, SIGKILL);
    EXPECT_EQ(killed.finish(), -SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(dir / "VopaGameHub/hub.lock"));

    ChildProcess running = ChildProcess::start(BIN_DIR + "/vopa-hub", {}, hub_env(dir));
    // The lock begins with its holder's pid and a newline. Seeing the new hub's pid there proves
    // the stale lock was taken over and not left blocking.
    ASSERT_TRUE(test::wait_until(
        [&] {
            return test::read_file(dir / "VopaGameHub/hub.lock")
                .starts_with(std::to_string(running.pid) + "\n");
        },
        30s))
        << "the new hub holds the data folder";
    std::string output;
    // A third start while the second runs must hand over and exit 0 with the German message.
    EXPECT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub", {}, hub_env(dir)).finish(&output), 0);
    EXPECT_EQ(output, "Vopa Game Hub läuft bereits; sein Fenster wurde nach vorn geholt.\n");
    EXPECT_TRUE(log_says(dir, "a second start on this data folder"));
    // Comparing the raw bytes shows the handed-over start did not rewrite the history store.
    EXPECT_EQ(test::read_file(dir / "VopaGameHub/history.json"), stored);

    kill(running.pid, SIGTERM);
    EXPECT_EQ(running.finish(), 0);
    // After the running hub's close sequence, the history still parses to the same 50 records.
    EXPECT_EQ(load_json(dir / "VopaGameHub/history.json", nullptr), history_of(50));
}

TEST(HubProcess, VersionListsEveryModule) {
    TempDir dir;
    std::string output;
    ASSERT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub", {"--version"}, hub_env(dir)).finish(&output), 0);
    EXPECT_THAT(output, ::testing::StartsWith("Vopa Game Hub 1.0.0\n"));
    // Each module tag must start a line of the version output, and no module may be reported as
    // skipped.
    for (const char* tag :
         {"291", "301", "303", "310", "320", "330", "340", "341", "350", "351", "352", "360", "HF6"}) {
        EXPECT_THAT(output, ::testing::HasSubstr(std::string("\n") + tag)) << tag;
    }
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("skipped")));
}

TEST(HubProcess, ModuleWithoutItsEndMarkerIsTheOnlyOneSkipped) {
    TempDir dir;
    // The binary is copied next to a changed icon file, so the run below reads that icon's module
    // data.
    std::filesystem::copy_file(BIN_DIR + "/vopa-hub", dir / "vopa-hub");
    std::string icon = test::read_file(BIN_DIR + "/app_icon.png");
    const std::string marker = "\nVOPA_EXT_END_310";
    const auto at = icon.find(marker);
    ASSERT_NE(at, std::string::npos);
    // Only module 310's end marker is renamed, which breaks that one module and leaves the others
    // intact.
    icon.replace(at, marker.size(), "\nVOPA_EXT_XXX_310");
    test::write_file(dir / "app_icon.png", icon);
    std::string output;
    ASSERT_EQ(ChildProcess::start((dir / "vopa-hub").string(), {"--version"}, hub_env(dir)).finish(&output),
              0);
    EXPECT_THAT(output, ::testing::HasSubstr("310 (3.1.0): skipped"));
    EXPECT_THAT(output, ::testing::HasSubstr("320 (3.2.0): loaded"));
    // One line of the output is the version header, and the rest are module lines, so 15 newlines
    // mean 14 modules.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n') - 1, 14) << output;
    // The first and last match of "skipped" are at the same place, so it occurs exactly once: only
    // 310 was skipped.
    EXPECT_EQ(output.find("skipped"), output.rfind("skipped")) << output;
}

TEST(HubProcess, ScanPrintsLaunchersAndGames) {
    TempDir dir;
    std::string output;
    ASSERT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub", {"--scan"}, hub_env(dir)).finish(&output), 0);
    Json result = Json::parse(output);
    // Even in an empty home the scan reports 8 launcher entries and a games array.
    EXPECT_EQ(result["launchers"].size(), 8u);
    EXPECT_TRUE(result["games"].is_array());
}

TEST(HubProcess, RecognizePrintsTheWebItemOrTheRefusal) {
    TempDir dir;
    test::FakeHttpServer portal;
    // The page title carries an HTML entity and a " | CrazyGames" suffix, and the image link is
    // relative to the site.
    portal.answer(
        "/game/space-waves-x7q",
        {.content_type = "text/html; charset=utf-8",
         .body = "<title>Space Waves &amp; Co | CrazyGames</title><meta property=og:image content=/c.png>"});
    auto env = hub_env(dir);
    // VOPA_CRAZYGAMES_URL points the hub at the local portal, so its pages are recognized as
    // CrazyGames items.
    env["VOPA_CRAZYGAMES_URL"] = portal.origin();
    std::string output;
    ASSERT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub",
                                  {"--recognize", portal.origin() + "/game/space-waves-x7q"}, env)
                  .finish(&output),
              0);
    const Json item = Json::parse(output);
    // The entity is decoded to "&" and the site suffix is dropped from the name.
    EXPECT_EQ(item["name"], "Space Waves & Co");
    EXPECT_EQ(item["source"], "CrazyGames");
    // The relative "/c.png" is resolved against the portal's origin.
    EXPECT_EQ(item["cover_url"], portal.origin() + "/c.png");

    // A file URL is refused with exit code 1 and a German message.
    ASSERT_EQ(ChildProcess::start(BIN_DIR + "/vopa-hub", {"--recognize-media", "file:///etc/passwd"}, env)
                  .finish(&output),
              1);
    EXPECT_EQ(output, "Kein gültiger http- oder https-Link.\n");
    // Only the first recognize request reached the portal, so the refused link caused no request.
    EXPECT_EQ(portal.seen().size(), 1u);
}

}  // namespace
}  // namespace vopa
