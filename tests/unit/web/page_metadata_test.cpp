// The metadata reader on real-world-shaped pages: og and twitter tags, entities, broken markup, a
// Latin-1 page, and the same result however the bytes are split.
#include "hub/web/page_metadata.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/test_paths.h"

namespace vopa::web {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream file((vopa::test::fixtures_dir() / "web" / name).string(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

PageMetadata read_whole(const std::string& page, Charset declared = Charset::Unknown) {
    PageMetadataReader reader(declared);
    reader.feed(page);
    return reader.finish();
}

PageMetadata read_bytewise(const std::string& page, Charset declared = Charset::Unknown) {
    PageMetadataReader reader(declared);
    for (const char c : page)
        reader.feed(std::string_view(&c, 1));
    return reader.finish();
}

TEST(PageMetadata, OgAndTwitterTagsWithEntities) {
    const PageMetadata page = read_whole(fixture("og_game.html"));
    EXPECT_EQ(page.title, "Space Waves & Friends | Poki");
    EXPECT_EQ(page.get("og:title"), "Space Waves & Friends");
    EXPECT_EQ(page.get("description"), "Fly through \"waves\"\xC2\xA0– fast.");
    EXPECT_EQ(page.get("og:image"), "/covers/space.png?w=1&h=2");
    EXPECT_EQ(page.get("twitter:image"), "https://img.example.net/tw.png");
    EXPECT_EQ(page.get("og:site_name"), "Poki");
    EXPECT_FALSE(page.meta.contains("empty"));
    EXPECT_TRUE(page.has_player);
}

TEST(PageMetadata, BrokenMarkup) {
    const PageMetadata page = read_whole(fixture("broken.html"));
    // Title text is raw: tags inside it are text, white space collapses.
    EXPECT_EQ(page.title, "Broken <b>page</b> title");
    EXPECT_EQ(page.get("og:site_name"), "Unquoted/Site");
    EXPECT_EQ(page.get("twitter:title"), "single 'quoted'");
    EXPECT_EQ(page.get("og:url"), "after-short-comment");
    // Comments and script text hold no tags; the unclosed quote swallows the rest of its tag.
    EXPECT_NE(page.get("og:title"), "in a comment");
    EXPECT_NE(page.get("og:title"), "in a script");
    EXPECT_FALSE(page.meta.contains("og:type"));
    EXPECT_TRUE(page.get("og:description").starts_with("no closing quote>"));
    EXPECT_FALSE(page.meta.contains("og:image"));
    // A canvas inside noscript counts (scripts do not run here); the one in the style does not.
    EXPECT_TRUE(page.has_player);
}

TEST(PageMetadata, Latin1PageDeclaredInItsMarkup) {
    const PageMetadata page = read_whole(fixture("latin1.html"));
    EXPECT_EQ(page.title, "München – Café €");
    EXPECT_EQ(page.get("og:site_name"), "Grüße");
    // The header's charset wins over the page's own.
    const PageMetadata as_utf8 = read_whole(fixture("latin1.html"), Charset::Utf8);
    EXPECT_EQ(as_utf8.title, "M\xEF\xBF\xBDnchen \xEF\xBF\xBD Caf\xEF\xBF\xBD €");
}

TEST(PageMetadata, AnySplitOfTheBytesGivesTheSameResult) {
    for (const char* name : {"og_game.html", "broken.html", "latin1.html"}) {
        const std::string page = fixture(name);
        const PageMetadata whole = read_whole(page);
        const PageMetadata split = read_bytewise(page);
        EXPECT_EQ(whole.title, split.title) << name;
        EXPECT_EQ(whole.meta, split.meta) << name;
        EXPECT_EQ(whole.has_player, split.has_player) << name;
    }
}

TEST(PageMetadata, BinaryAndEmptyInputGiveNothing) {
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) & 0xFF);
    const PageMetadata page = read_whole(binary);
    EXPECT_TRUE(page.meta.empty());
    EXPECT_TRUE(read_whole("").title.empty());
}

}  // namespace
}  // namespace vopa::web
