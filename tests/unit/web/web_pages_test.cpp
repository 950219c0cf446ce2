// The discover and media pages' rules: the tables, what each page lists, the cover file and picture
// key of an online game, and when and how often a link in the discover field is recognised.
#include "hub/web/web_pages.h"

#include <gtest/gtest.h>

#include "hub/platform/platform.h"
#include "hub/web/web_link.h"

namespace vopa::web {
namespace {

TEST(WebPagesTest, TablesHoldThePortalsAndTheServicesInTheirGroupsAndOrder) {
    // The origin given to PortalSite takes the place of the second portal's own address; the other
    // three keep fixed addresses.
    const auto portals = portal_cards(PortalSite::from_origin("http://127.0.0.1:9"));
    ASSERT_EQ(portals.size(), 4u);
    EXPECT_EQ(portals[0].url, "https://poki.com/de/");
    EXPECT_EQ(portals[1].name, "CrazyGames");
    EXPECT_EQ(portals[1].url, "http://127.0.0.1:9/");  // the guarded launcher's start page
    EXPECT_EQ(portals[3].url, "https://itch.io/games/html5");

    // Collects every service group by group in MEDIA_GROUPS order, so the name list below also
    // checks the order of the groups.
    std::vector<std::string> names;
    for (const MediaGroup& group : MEDIA_GROUPS)
        for (const MediaService& service : media_services_of(group.kind)) {
            names.emplace_back(service.name);
            // Each service address must normalise to a non-empty address.
            EXPECT_FALSE(normalize_http_url(service.url).empty()) << service.name;
            // A service's kind must show the same display name as the group it is listed under.
            EXPECT_EQ(media_kind_name(service.kind), group.name.source) << service.name;
        }
    // Ten services across all groups, in table order.
    EXPECT_EQ(names, (std::vector<std::string>{"Netflix", "Prime Video", "Disney+", "ARD Mediathek", "ZDF",
                                               "YouTube", "Twitch", "Crunchyroll", "Netflix Anime", "AniList"}));
    // The second anime service is a genre page of a larger service rather than a start page of its
    // own.
    EXPECT_EQ(media_services_of("anime")[1].url, "https://www.netflix.com/browse/genre/7424");
}

TEST(WebPagesTest, CategoriesGiveTheirKindHints) {
    // The automatic category and the catch-all both hint the generic media kind.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Automatisch", "media"}, {"Filme & Serien", "movie"}, {"Videos & Streams", "video"},
        {"Anime", "anime"},       {"Sonstiges", "media"},
    };
    // The case list must be as long as the table, so a category without a case here fails the
    // test.
    ASSERT_EQ(std::size(cases), MEDIA_CATEGORIES.size());
    for (std::size_t i = 0; i < MEDIA_CATEGORIES.size(); ++i) {
        EXPECT_EQ(MEDIA_CATEGORIES[i].name.source, cases[i].first);
        EXPECT_EQ(MEDIA_CATEGORIES[i].kind_hint, cases[i].second) << cases[i].first;
    }
}

TEST(WebPagesTest, EachPageListsItsKindsAndSkipsWhatIsNoEntry) {
    // The last object sits at index 7, because the string and the number take indices 4 and 5.
    const Json library = Json::parse(R"([
        {"name": "Kept", "url": "https://a.example/", "kind": "web"},
        {"name": "No kind", "url": "https://b.example/"},
        {"name": "Game", "url": "https://c.example/", "kind": "online_game"},
        {"name": "Film", "url": "https://d.example/", "kind": "movie"},
        "not an entry", 7,
        {"name": "Clip", "url": "https://e.example/", "kind": "video"},
        {"name": "Other", "url": "https://f.example/", "kind": "media", "source": "F"}
    ])");
    std::vector<std::string> pages, media;
    for (const WebItem& item : saved_pages(web_items_from_json(library)))
        pages.push_back(item.name.value());
    for (const WebItem& item : saved_media_sites(web_items_from_json(library)))
        media.push_back(item.name.value());
    // Kept pages are the web kind plus entries with no kind; the online game appears in neither
    // list, and the string and the number are skipped.
    EXPECT_EQ(pages, (std::vector<std::string>{"Kept", "No kind"}));
    // movie, video and the generic media kind all count as media sites, listed in file order.
    EXPECT_EQ(media, (std::vector<std::string>{"Film", "Clip", "Other"}));
    // An object where an array is expected yields no items.
    EXPECT_TRUE(saved_pages(web_items_from_json(Json::object())).empty());

    EXPECT_EQ(media_kind_name("movie"), "Filme & Serien");
    EXPECT_EQ(media_kind_name("media"), "Medienseite");
    // An explicit source wins over the address.
    EXPECT_EQ(media_origin(web_item_from_json(library[7])), "F");
    EXPECT_EQ(media_origin(WebItem{.url = "https://www.Example.org/x"}), "example.org");
    // An address that is not http gives the fallback word instead of a host.
    EXPECT_EQ(media_origin(WebItem{.url = "javascript:alert(1)"}), "Webseite");
}

TEST(WebPagesTest, CoverFileAndPictureKeyFollowTheItemsIdentity) {
    const platform::Platform platform = platform::make_platform();
    const std::filesystem::path art = "/art";
    // A plain id is used as it is, between the web_ prefix and the png extension.
    EXPECT_EQ(online_cover_file(art, WebItem{.id = "user-1a2b"}), art / "web_user-1a2b.png");
    // Traced: the leading dots and slashes become one underscore, the space another, the question
    // mark and dot a third, so every run of other characters collapses to one underscore and no
    // slash is left to climb out.
    EXPECT_EQ(online_cover_file(art, WebItem{.id = "../../x y?.png"}),
              art / "web__x_y_png.png");  // no way out of the folder
    // The non-ASCII letter and the slash form one run and so become a single underscore.
    EXPECT_EQ(online_cover_file(art, WebItem{.id = "ä/b"}), art / "web__b.png");
    // An empty id falls back to the word game.
    EXPECT_EQ(online_cover_file(art, WebItem{}), art / "web_game.png");
    // With an id the key is that id behind the online: prefix.
    EXPECT_EQ(online_image_key(WebItem{.id = "g1", .url = "https://x.example/"}, *platform.crypto),
              "online:g1");
    // Without an id the key is the hex SHA-1 of the address, so the same address always gives the
    // same picture key.
    EXPECT_EQ(online_image_key(WebItem{.url = "https://x.example/"}, *platform.crypto),
              "online:" + platform::hex(platform.crypto->sha1("https://x.example/")));
}

// Text counts as an address with a dotted host, an IPv4 or bracketed IPv6 address, or localhost,
// optionally with a valid port and a path; a single-label host needs its scheme, and user info,
// spaces and other schemes are refused.
TEST(WebPagesTest, WebAddressesWithHostsIpsAndPortsAreRecognisedOnTheirOwn) {
    const std::pair<std::string_view, bool> cases[] = {
        {"www.crazygames.com/game/space-waves", true},
        {"HTTPS://Poki.com/de/g/subway", true},
        {"http://itch.io", true},
        {"itch.io/games?page=2", true},
        {"example.com:8080/game", true},
        {"http://127.0.0.1:8123/spiel?id=4", true},
        {"127.0.0.1:8123/spiel", true},
        {"192.168.0.20", true},
        {"localhost:3000/game", true},
        {"http://[::1]:8080/", true},
        {"https://intranet/spiele", true},  // a single-label host written with its scheme
        {"example.com?x=1", false},         // a query without a path
        {"300.1.1.1/game", false},
        {"127.0.0.1:/game", false},
        {"example.com:99999/", false},
        {"user:pw@example.com/", false},
        {"just words", false},
        {"intranet/spiele", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    // The text is printed on failure so the failing case can be found.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(looks_like_web_address(text), expected) << text;
}

// The bool passed to begin marks an automatic start; false is a start on request, as the Repeat
// and Go pair below shows.
TEST(WebPagesTest, LinkRecognitionIsSingleFlightAndNeverRepeatsALinkAutomatically) {
    LinkRecognition links;
    std::string url;
    // Only text that is not blank once trimmed starts the pause timer.
    EXPECT_TRUE(links.starts_timer("  poki.com/de/g/subway  "));
    EXPECT_FALSE(links.starts_timer("   "));
    // Text that is not an http or https address is Invalid, however the start came.
    EXPECT_EQ(links.begin("not a link at all", false, url), LinkRecognition::Start::Invalid);
    EXPECT_EQ(links.begin("file:///etc/passwd", false, url), LinkRecognition::Start::Invalid);
    EXPECT_EQ(links.begin("javascript:alert(1)", false, url), LinkRecognition::Start::Invalid);

    // The trimmed text is completed with https and handed out in url, and the object then counts
    // as working.
    ASSERT_EQ(links.begin(" poki.com/de/g/subway ", true, url), LinkRecognition::Start::Go);
    EXPECT_EQ(url, "https://poki.com/de/g/subway");
    EXPECT_TRUE(links.working());
    // While it runs, changes start no timer and requests wait.
    EXPECT_FALSE(links.starts_timer("itch.io/x"));
    // A start while one runs is refused as Busy, not queued.
    EXPECT_EQ(links.begin("itch.io/x", false, url), LinkRecognition::Start::Busy);
    // The field still holds the same link: nothing to check again.
    EXPECT_FALSE(links.finish("poki.com/de/g/subway"));
    EXPECT_FALSE(links.working());

    // The same link again: not automatically, but on request.
    EXPECT_EQ(links.begin("https://poki.com/de/g/subway", true, url), LinkRecognition::Start::Repeat);
    ASSERT_EQ(links.begin("https://poki.com/de/g/subway", false, url), LinkRecognition::Start::Go);
    // A link typed while it ran is checked after the run.
    EXPECT_TRUE(links.finish("itch.io/other"));
    // An empty field asks for nothing.
    EXPECT_FALSE(links.finish(""));
}

}  // namespace
}  // namespace vopa::web
