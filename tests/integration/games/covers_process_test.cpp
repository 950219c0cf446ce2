// The running hub fetches a Steam game's cover from the CDN that VOPA_STEAM_CDN1_URL points to.
#include <chrono>
#include <thread>

#include <signal.h>

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "hub/foundation/json_store.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"

namespace vopa {
namespace {

namespace fs = std::filesystem;

// Returns full paths; a folder that does not exist yet gives an empty list, so the polling loop
// can start before the hub has created the art folder.
std::vector<fs::path> pictures_in(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        found.push_back(entry.path());
    return found;
}

TEST(CoversProcess, TheHubStoresTheCoverServedByTheRedirectedCdn) {
    // A plain 460 × 215 header encoded as JPEG in memory, served at the first CDN's path for app
    // 620.
    QImage header(460, 215, QImage::Format_RGB32);
    header.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(header.save(&buffer, "JPEG"));
    test::FakeHttpServer cdn;
    cdn.answer("/steam/apps/620/header.jpg", {.content_type = "image/jpeg", .body = jpeg.toStdString()});

    test::TempDir dir;
    const fs::path install = dir / "steamapps" / "common" / "Portal 2";
    fs::create_directories(install);
    // Setup is done and scanning is not allowed, so the stored game list below is what the hub
    // starts from.
    write_store(dir / "VopaGameHub/settings.json",
                Json{{"setup_complete", true}, {"scan_permission", false}});
    // One Steam game with app id 620, the id that forms the CDN path the fake answers.
    write_store(dir / "VopaGameHub/games_cache.json",
                Json::array({Json{{"title", "Portal 2"},
                                  {"launcher", "Steam"},
                                  {"install_dir", install.string()},
                                  {"exe_path", ""},
                                  {"app_id", "620"},
                                  {"launch_target", "steam://rungameid/620"},
                                  {"update_target", ""},
                                  {"source", "appmanifest_620.acf"},
                                  {"size_bytes", 0}}}));

    // The first CDN points to the fake server; the second points to loopback port 1, which the
    // test does not serve, so no request can leave the machine.
    const std::map<std::string, std::string> env = {{"APPDATA", dir.path().string()},
                                                    {"HOME", dir.path().string()},
                                                    {"XDG_CONFIG_HOME", (dir / "config").string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"},
                                                    {"VOPA_STEAM_CDN1_URL", cdn.origin()},
                                                    {"VOPA_STEAM_CDN2_URL", "http://127.0.0.1:1"}};
    test::ChildProcess hub =
        test::ChildProcess::start((vopa::test::bin_dir() / "vopa-hub").string(), {}, env);
    ASSERT_GT(hub.pid, 0);
    const fs::path art = dir / "VopaGameHub" / "artwork";
    // Polls every 50 ms for up to 200 rounds, about 10 s, until a file appears in the art folder.
    for (int i = 0; i < 200 && pictures_in(art).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(hub.pid, SIGTERM);
    EXPECT_EQ(hub.finish(), 0);

    // Exactly one request, so the hub asked the first CDN once and did not need the second.
    EXPECT_EQ(cdn.seen_targets(), std::vector<std::string>{"/steam/apps/620/header.jpg"});
    const auto stored = pictures_in(art);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].extension(), ".png");
    EXPECT_EQ(stored[0].stem().string().size(), 40U);  // the game's uid
    // The stored PNG keeps the full 460 × 215 of the served header.
    EXPECT_EQ(QImage(QString::fromStdString(stored[0].string())).size(), QSize(460, 215));
}

}  // namespace
}  // namespace vopa
