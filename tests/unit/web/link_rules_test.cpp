// Link normalisation, the portal table, game names from titles and slugs, and the guarded portal's
// address rule.
#include <gtest/gtest.h>

#include "hub/web/html_entities.h"
#include "hub/web/portal_guard.h"
#include "hub/web/portal_rules.h"
#include "hub/web/web_link.h"

namespace vopa::web {
namespace {

const PortalSite PORTAL = PortalSite::from_origin("https://www.crazygames.com");

TEST(NormalizeHttpUrl, CanonicalFormsAndRefusals) {
    const std::pair<const char*, const char*> cases[] = {
        {"example.com", "https://example.com/"},
        {"  http://Example.COM/Path?q=1#frag ", "http://example.com/Path?q=1"},
        {"https://www.example.com", "https://example.com/"},
        {"https://example.com./a", "https://example.com/a"},
        {"HTTPS://WWW.Poki.com/de/g/x", "https://poki.com/de/g/x"},
        {"https://example.com:8080/x?", "https://example.com:8080/x"},
        {"https://example.com/?b=2&a=1", "https://example.com/?b=2&a=1"},
        {"https://BÜCHER.de/x", "https://bücher.de/x"},
        {"ftp://example.com/file", ""},
        {"file:///etc/passwd", ""},
        {"data:text/html,<script>alert(1)</script>", ""},
        {"javascript:alert(1)", ""},
        {"https://user:secret@example.com/", ""},
        {"mailto:someone@example.com", ""},
        {"https:///path", ""},
        {"https://exa mple.com/", ""},
        {"https://example.com:99999/", ""},
        {"https://example.com:80a/", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(normalize_http_url(raw), expected) << raw;
}

TEST(ResolveLink, RelativeAndForeignSchemes) {
    const std::string base = "https://example.com/games/space/index.html?x=1";
    const std::pair<const char*, const char*> cases[] = {
        {"/img/cover.png", "https://example.com/img/cover.png"},
        {"cover.png", "https://example.com/games/space/cover.png"},
        {"../cover.png", "https://example.com/games/cover.png"},
        {"//cdn.example.net/c.jpg", "https://cdn.example.net/c.jpg"},
        {"http://other.org/c.jpg?a=1&b=2", "http://other.org/c.jpg?a=1&b=2"},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data:image/png;base64,AAAA", ""},
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(resolve_link(base, reference), expected) << reference;
}

TEST(PortalTable, DefiniteGamesAndSlugs) {
    struct Case {
        const char* url;
        const char* brand;  // "" when no portal matches
        bool definite;
        const char* slug;
    };
    const Case cases[] = {
        {"https://crazygames.com/game/space-waves-x7q", "CrazyGames", true, "space-waves-x7q"},
        {"https://de.crazygames.com/de/game/Moto-X3M", "CrazyGames", true, "Moto-X3M"},
        {"https://crazygames.com/c/action", "CrazyGames", false, ""},
        {"https://notcrazygames.com/game/x", "", false, ""},
        {"https://poki.com/de/g/subway-surfers", "Poki", true, "subway-surfers"},
        {"https://poki.com/de/", "Poki", false, ""},
        {"https://creator.itch.io/my-game/", "itch.io", true, "my-game"},
        {"https://itch.io/games/html5", "itch.io", false, ""},
        {"https://creator.itch.io/", "itch.io", false, ""},
        {"https://gamepix.com/play/tower-crash/", "GamePix", true, "tower-crash"},
        {"https://y8.com/", "Y8", false, ""},
        {"https://spielaffe.de/Spiel/Moorhuhn", "SpielAffe", true, "Moorhuhn"},
        {"https://spielaffe.de/Spiel", "SpielAffe", false, ""},
    };
    for (const Case& c : cases) {
        const std::string url = normalize_http_url(c.url);
        const auto match = match_portal(link_host(url), link_path(url), PORTAL);
        if (std::string(c.brand).empty()) {
            EXPECT_FALSE(match) << c.url;
            continue;
        }
        ASSERT_TRUE(match) << c.url;
        EXPECT_EQ(match->brand, c.brand) << c.url;
        EXPECT_EQ(match->definite, c.definite) << c.url;
        EXPECT_EQ(match->slug, c.slug) << c.url;
    }
}

TEST(GameNames, CleanedTitles) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"  Subway   Surfers | Poki - Free Online Games ", "Poki", "Subway Surfers"},
        {"Moto X3M - CrazyGames", "CrazyGames", "Moto X3M"},
        {"Tower Crash - GamePix", "GamePix", "Tower Crash"},
        {"Moorhuhn - Jetzt kostenlos online spielen!", "SpielAffe", "Moorhuhn"},
        {"Moorhuhn - KOSTENLOS SPIELEN", "", "Moorhuhn"},
        {"Tom &amp; Jerry &#8211; Chase", "", "Tom & Jerry – Chase"},
        {"   ", "", ""},
    };
    for (const auto& [title, source, expected] : cases)
        EXPECT_EQ(clean_game_title(title, source), expected) << title;
    EXPECT_EQ(clean_game_title(std::string(300, 'a'), "").size(), 100u);
}

TEST(GameNames, FromSlugs) {
    EXPECT_EQ(name_from_slug("space-waves-x7q", true), "Space Waves");
    EXPECT_EQ(name_from_slug("space-waves-x7q", false), "Space Waves X7Q");
    EXPECT_EQ(name_from_slug("moto__x3m--pool", false), "Moto X3M Pool");
    EXPECT_EQ(name_from_slug("%C3%A4rger-spiel", false), "Ärger Spiel");
    EXPECT_EQ(name_from_slug("2048game", false), "2048Game");
    EXPECT_EQ(name_from_slug("---", false), "Online Game");
}

TEST(PortalGuardRule, AllowedAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"about:blank", true},
        {"chrome://newtab/", true},
        {"edge://settings", true},
        {"https://www.crazygames.com/game/x", true},
        {"https://games.crazygames.com/en_US/x/index.html", true},
        {"https://crazygames.com.", true},
        {"blob:https://www.crazygames.com/1234-abcd", true},
        {"blob:https://crazygames.com/1234-abcd", true},
        {"blob:https://evil.com/1234", false},
        {"https://evilcrazygames.com/", false},
        {"https://crazygames.com.evil.com/", false},
        {"https://example.com/?u=crazygames.com", false},
        {"javascript:alert(1)", false},
        {"not a url", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(is_allowed_portal_url(url, PORTAL), allowed) << url;
}

TEST(PortalGuardRule, ResolverRulesCoverEveryHostAndItsSubdomains) {
    EXPECT_EQ(ad_resolver_rules({"a.com", "b.net"}),
              "MAP a.com ~NOTFOUND, MAP *.a.com ~NOTFOUND, MAP b.net ~NOTFOUND, MAP *.b.net ~NOTFOUND");
    const std::string rules = ad_resolver_rules(default_ad_hosts());
    EXPECT_EQ(default_ad_hosts().size(), 13u);
    EXPECT_EQ(std::count(rules.begin(), rules.end(), ','), 25);
}

TEST(CharacterReferences, NamedNumericAndAttributeRules) {
    EXPECT_EQ(
        decode_html_references("&lt;b&gt; &amp;amp; &quot;x&quot; &auml;&#228;&#xE4; &euro;&#128; &nbsp;"),
        "<b> &amp; \"x\" äää €€ \xC2\xA0");
    EXPECT_EQ(decode_html_references("&copy2024 &notin; &notit; &unknown; &#0; &#x110000;"),
              "©2024 ∉ ¬it; &unknown; \xEF\xBF\xBD \xEF\xBF\xBD");
    EXPECT_EQ(decode_html_references("/img?a=1&copy=2&amp;b=3", true), "/img?a=1&copy=2&b=3");
}

}  // namespace
}  // namespace vopa::web
