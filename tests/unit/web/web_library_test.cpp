// The web library store: saving the same game twice, removing, media sites, kept pages, the file's
// bytes around what the hub does not know, a broken file.
#include "hub/web/web_library.h"

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/temp_dir.h"

namespace vopa::web {
namespace {

// Each test gets a fresh temporary folder and a library over it; members are built in declaration
// order, so dir and secrets must stay above folder, and folder above library, because each is
// constructed from the ones declared before it.
class WebLibraryTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    // Built without load(); a test that writes a file first calls load() itself, the others start
    // from nothing on disk.
    WebLibrary library{folder};

    // Every item built here has the same id, the same address for url and play_url, is user-added
    // and names one source; only the address and saved_at vary, so two calls give items that
    // differ in address and time alone.
    WebItem game(const std::string& url, const std::string& saved_at = "2026-01-01T10:00:00+01:00") {
        return web_item_from_json(Json{{"id", "user-1"},
                                       {"name", "Space"},
                                       {"url", url},
                                       {"play_url", url},
                                       {"source", "Poki"},
                                       {"kind", "online_game"},
                                       {"saved_at", saved_at},
                                       {"user_added", true}});
    }
    // Reads the file through a second library over the same folder, so an assertion sees what was
    // written to disk rather than what the fixture's library holds in memory.
    Json reloaded() {
        WebLibrary again(folder);
        again.load();
        return web_items_to_json(again.items());
    }
};

TEST_F(WebLibraryTest, SavingTheSameGameTwiceUpdatesTheFirstEntry) {
    // A first save reports the name and the source as newly saved.
    EXPECT_EQ(library.save_online_game(game("https://www.poki.com/de/g/space")),
              "Online Game gespeichert: Space • Poki");
    // Same id as the first item; the address lacks the www prefix and adds a fragment, and
    // saved_at is later.
    WebItem second = game("https://poki.com/de/g/space#top", "2026-02-02T10:00:00+01:00");
    second.name = "Space 2";
    // The second save is reported as an update under the new name, and the file still holds a
    // single entry.
    EXPECT_EQ(library.save_online_game(second), "Online Game aktualisiert: Space 2 • Poki");
    const Json items = reloaded();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["name"], "Space 2");
    // The stored address is the second item's address without its fragment.
    EXPECT_EQ(items[0]["url"], "https://poki.com/de/g/space");
    // An update keeps the saved_at of the first entry, not the later one the second item carried.
    EXPECT_EQ(items[0]["saved_at"], "2026-01-01T10:00:00+01:00");
    EXPECT_EQ(library.online_games().size(), 1u);

    // A file: address is refused with the failure text and nothing is added.
    EXPECT_EQ(library.save_online_game(game("file:///etc/passwd")),
              "Online-Spiel konnte nicht gespeichert werden");
    // A matching item removes the entry, and the now empty list is written to disk.
    library.remove_online_game(game("https://poki.com/de/g/space"));
    EXPECT_TRUE(reloaded().empty());
}

TEST_F(WebLibraryTest, MediaSitesKeptPagesAndExactAddresses) {
    const WebItem site = web_item_from_json(Json{{"id", "media-1"},
                                                 {"name", "Tube"},
                                                 {"url", "https://tube.example/"},
                                                 {"kind", "video"},
                                                 {"saved_at", "2026-01-01T10:00:00+01:00"},
                                                 {"user_added", true}});
    // save_media_site returns false for a new entry and true when the same site is saved again
    // over it.
    EXPECT_FALSE(library.save_media_site(site));  // new
    EXPECT_TRUE(library.save_media_site(site));   // updated
    library.append_kept_page("Wiki", "https://Example.com/wiki", "web");
    // has_exact_url compares the address as stored, so a host that differs only in letter case is
    // no match.
    EXPECT_TRUE(library.has_exact_url("https://Example.com/wiki"));
    EXPECT_FALSE(library.has_exact_url("https://example.com/wiki"));
    // Neither a kept page nor a media site counts as an online game.
    EXPECT_TRUE(library.online_games().empty());
    library.remove_media_site(site);
    // After the site is removed only the kept page is left in the file.
    const Json items = reloaded();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["kind"], "web");
}

// A file as the hub writes it, with entries of every kind, fields this version does not know, fields of
// another type and elements that are no entry: reading and writing it back changes no byte, and an
// update writes its fields in place around what it does not know.
TEST_F(WebLibraryTest, TheFileKeepsItsBytesAroundWhatTheHubDoesNotKnow) {
    // Three full objects, a bare string, an object without id whose name is a number and whose
    // user_added is a string, a null, and an object with a numeric play_url and a nested unknown
    // object.
    const std::string file = R"([
  {
    "id": "user-1a2b3c4d5e6f7a8b",
    "name": "Space Waves",
    "url": "https://www.crazygames.com/game/space-waves",
    "play_url": "https://www.crazygames.com/game/space-waves",
    "description": "Durch die Wellen fliegen.",
    "source": "CrazyGames",
    "cover_url": "",
    "kind": "online_game",
    "saved_at": "2026-01-05T18:00:00+01:00",
    "user_added": true
  },
  {
    "id": "media-0f0e0d0c0b0a0908",
    "name": "Tube",
    "url": "https://tube.example/",
    "kind": "video",
    "source": "tube.example",
    "description": "Videos",
    "cover_url": "https://tube.example/cover.png",
    "saved_at": "2026-01-06T09:30:00+01:00",
    "user_added": true
  },
  {
    "name": "Wiki",
    "url": "https://wiki.example/a",
    "kind": "web",
    "saved_at": "2026-01-07T12:00:00+01:00"
  },
  "von Hand",
  {
    "kind": "online_game",
    "rating": 4.5,
    "url": "https://arcade.example/play",
    "name": 7,
    "tags": [
      "retro",
      "koop"
    ],
    "user_added": "ja"
  },
  null,
  {
    "kind": "movie",
    "url": "https://films.example/",
    "name": "Films",
    "play_url": 12,
    "pinned": {
      "since": "2025-12-24"
    }
  }
])";
    test::write_file(folder.path(WEB_FILE), file);
    library.load();
    // An item whose id and address match no entry changes nothing: the file reads back byte for
    // byte as written.
    library.remove_online_game(WebItem{.id = "none", .url = "https://nowhere.example/"});
    EXPECT_EQ(test::read_file(folder.path(WEB_FILE)), file);

    // The address matches the fifth element, which has no id, so the save is an update; the
    // expected file below shows name and user_added overwritten with proper types, rating and tags
    // left where they stood, the new keys appended after them, and the javascript: play_url
    // replaced by the entry's url.
    EXPECT_EQ(library.save_online_game(web_item_from_json(Json{{"id", "user-0011223344556677"},
                                                               {"name", "Arcade Run"},
                                                               {"url", "https://arcade.example/play"},
                                                               {"play_url", "javascript:alert(1)"},
                                                               {"description", "Laufen"},
                                                               {"source", "Arcade"},
                                                               {"cover_url", ""},
                                                               {"kind", "online_game"},
                                                               {"saved_at", "2026-02-01T08:00:00+01:00"},
                                                               {"user_added", true}})),
              "Online Game aktualisiert: Arcade Run • Arcade");
    // true means the address matched the existing movie element; its numeric play_url and the
    // pinned object survive because the new item brings no value for them.
    EXPECT_TRUE(library.save_media_site(web_item_from_json(Json{{"id", "media-1122334455667788"},
                                                                {"name", "Filme"},
                                                                {"url", "https://films.example/"},
                                                                {"kind", "movie"},
                                                                {"source", "films.example"},
                                                                {"description", "Filme und Serien"},
                                                                {"cover_url", ""},
                                                                {"saved_at", "2026-02-02T08:00:00+01:00"},
                                                                {"user_added", true}})));
    // Removal by id alone drops the whole video entry, while the bare string and the null keep
    // their places between the entries.
    library.remove_media_site(WebItem{.id = "media-0f0e0d0c0b0a0908"});
    EXPECT_EQ(test::read_file(folder.path(WEB_FILE)), R"([
  {
    "id": "user-1a2b3c4d5e6f7a8b",
    "name": "Space Waves",
    "url": "https://www.crazygames.com/game/space-waves",
    "play_url": "https://www.crazygames.com/game/space-waves",
    "description": "Durch die Wellen fliegen.",
    "source": "CrazyGames",
    "cover_url": "",
    "kind": "online_game",
    "saved_at": "2026-01-05T18:00:00+01:00",
    "user_added": true
  },
  {
    "name": "Wiki",
    "url": "https://wiki.example/a",
    "kind": "web",
    "saved_at": "2026-01-07T12:00:00+01:00"
  },
  "von Hand",
  {
    "kind": "online_game",
    "rating": 4.5,
    "url": "https://arcade.example/play",
    "name": "Arcade Run",
    "tags": [
      "retro",
      "koop"
    ],
    "user_added": true,
    "id": "user-0011223344556677",
    "play_url": "https://arcade.example/play",
    "description": "Laufen",
    "source": "Arcade",
    "cover_url": "",
    "saved_at": "2026-02-01T08:00:00+01:00"
  },
  null,
  {
    "kind": "movie",
    "url": "https://films.example/",
    "name": "Filme",
    "play_url": 12,
    "pinned": {
      "since": "2025-12-24"
    },
    "id": "media-1122334455667788",
    "source": "films.example",
    "description": "Filme und Serien",
    "cover_url": "",
    "saved_at": "2026-02-02T08:00:00+01:00",
    "user_added": true
  }
])");

    // A page appended afresh is written with just these four keys, in this order.
    library.append_kept_page("Docs", "https://docs.example/", "video");
    const Json items = reloaded();
    std::vector<std::string> keys;
    // The order collected here is the order in the file, since the reloaded object lists its keys
    // as they were read.
    for (const auto& [key, value] : items.back().items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "url", "kind", "saved_at"}));
}

// Text that is no JSON, and JSON that is an object where an array is expected, both load as an
// empty library.
TEST_F(WebLibraryTest, BrokenOrForeignFilesReadAsEmpty) {
    test::write_file(folder.path(WEB_FILE), "{not json");
    library.load();
    EXPECT_TRUE(library.items().empty());
    test::write_file(folder.path(WEB_FILE), "{\"a\": 1}");
    library.load();
    EXPECT_TRUE(library.items().empty());
}

}  // namespace
}  // namespace vopa::web
