// The web library store: saving the same game twice, removing, media sites, kept pages, a broken file.
#include "hub/web/web_library.h"

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/temp_dir.h"

namespace vopa::web {
namespace {

class WebLibraryTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    WebLibrary library{folder};

    Json game(const std::string& url, const std::string& saved_at = "2026-01-01T10:00:00+01:00") {
        return Json{{"id", "user-1"},       {"name", "Space"},   {"url", url},
                    {"play_url", url},      {"source", "Poki"},  {"kind", "online_game"},
                    {"saved_at", saved_at}, {"user_added", true}};
    }
    Json reloaded() {
        WebLibrary again(folder);
        again.load();
        return again.items();
    }
};

TEST_F(WebLibraryTest, SavingTheSameGameTwiceUpdatesTheFirstEntry) {
    EXPECT_EQ(library.save_online_game(game("https://www.poki.com/de/g/space")),
              "Online Game gespeichert: Space • Poki");
    Json second = game("https://poki.com/de/g/space#top", "2026-02-02T10:00:00+01:00");
    second["name"] = "Space 2";
    EXPECT_EQ(library.save_online_game(second), "Online Game aktualisiert: Space 2 • Poki");
    const Json items = reloaded();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["name"], "Space 2");
    EXPECT_EQ(items[0]["url"], "https://poki.com/de/g/space");
    EXPECT_EQ(items[0]["saved_at"], "2026-01-01T10:00:00+01:00");
    EXPECT_EQ(library.online_games().size(), 1u);

    EXPECT_EQ(library.save_online_game(game("file:///etc/passwd")),
              "Online-Spiel konnte nicht gespeichert werden");
    library.remove_online_game(game("https://poki.com/de/g/space"));
    EXPECT_TRUE(reloaded().empty());
}

TEST_F(WebLibraryTest, MediaSitesKeptPagesAndExactAddresses) {
    const Json site{{"id", "media-1"},
                    {"name", "Tube"},
                    {"url", "https://tube.example/"},
                    {"kind", "video"},
                    {"saved_at", "2026-01-01T10:00:00+01:00"},
                    {"user_added", true}};
    EXPECT_FALSE(library.save_media_site(site));  // new
    EXPECT_TRUE(library.save_media_site(site));   // updated
    library.append_kept_page("Wiki", "https://Example.com/wiki", "web");
    EXPECT_TRUE(library.has_exact_url("https://Example.com/wiki"));
    EXPECT_FALSE(library.has_exact_url("https://example.com/wiki"));
    EXPECT_TRUE(library.online_games().empty());
    library.remove_media_site(site);
    const Json items = reloaded();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["kind"], "web");
}

TEST_F(WebLibraryTest, BrokenOrForeignFilesReadAsEmpty) {
    test::write_file(folder.path(WEB_FILE), "{not json");
    library.load();
    EXPECT_TRUE(library.items().empty());
    test::write_file(folder.path(WEB_FILE), "{\"a\": 1}");
    library.load();
    EXPECT_TRUE(library.items().is_array());
    EXPECT_TRUE(library.items().empty());
}

}  // namespace
}  // namespace vopa::web
