// The stored theme read leniently, the map a save writes, and the phone pages' styling.
#include "hub/theme/theme_values.h"

#include <gtest/gtest.h>

namespace vopa::theme {
namespace {

// Tests how a theme is read from settings and written back: theme_values reads ThemeValues
// leniently from a settings Json, palette_for and values_of convert between ThemeValues and
// Palette, and ui_theme_json builds the stored map. The round trip Palette to values_of to
// ui_theme_json, wrapped under "ui_theme" and read by theme_values, must give back an equal
// palette. The page stylers style_phone_page and style_expired_qr_page are checked on small HTML
// strings. This helper reads one colour from ThemeValues::colours by the Colour's numeric value.
std::string colour(const ThemeValues& values, Colour name) {
    return values.colours[static_cast<std::size_t>(name)];
}

TEST(ThemeValuesTest, StoredThemesReadAsDefaultsOrClampedValues) {
    struct Case {
        const char* name;
        Json settings;
        int radius;
        std::string accent;  // in the palette made of the values
    };
    // Missing, malformed or wrongly typed input falls back to radius 14 and the default accent;
    // numbers are clamped to 0 to 32, numeric text such as " 20" is read, 12.7 becomes 12, true
    // does not count as a number, and unknown keys such as "glow" are ignored while valid keys
    // beside them still apply.
    const Case cases[] = {
        {"no theme", Json::object(), 14, "#8b5cf6"},
        {"settings not a map", Json::array(), 14, "#8b5cf6"},
        {"theme not a map", {{"ui_theme", "blau"}}, 14, "#8b5cf6"},
        {"old theme without radius",
         {{"ui_theme", {{"border_px", 4}, {"accent", "#2563eb"}}}},
         14,
         "#2563eb"},
        {"radius above the range", {{"ui_theme", {{"corner_radius", 400}}}}, 32, "#8b5cf6"},
        {"radius below the range", {{"ui_theme", {{"corner_radius", -3}}}}, 0, "#8b5cf6"},
        {"radius not a number", {{"ui_theme", {{"corner_radius", "abc"}}}}, 14, "#8b5cf6"},
        {"radius as numeric text", {{"ui_theme", {{"corner_radius", " 20"}}}}, 20, "#8b5cf6"},
        {"radius with a fraction", {{"ui_theme", {{"corner_radius", 12.7}}}}, 12, "#8b5cf6"},
        {"radius true", {{"ui_theme", {{"corner_radius", true}}}}, 14, "#8b5cf6"},
        {"colour not #rrggbb", {{"ui_theme", {{"accent", "red"}}}}, 14, "#8b5cf6"},
        {"colour of the wrong type", {{"ui_theme", {{"accent", 7}}}}, 14, "#8b5cf6"},
        {"unknown keys", {{"ui_theme", {{"glow", "#ffffff"}, {"accent", "#06b6d4"}}}}, 14, "#06b6d4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeValues values = theme_values(c.settings);
        EXPECT_EQ(values.corner_radius, c.radius);
        EXPECT_EQ(values.border_px, c.radius);
        const Palette palette = palette_for(values);
        EXPECT_EQ(palette.corner_radius(), c.radius);
        EXPECT_EQ(palette[Colour::ACCENT], c.accent);
        // No row sets the panel colour, so it must keep its default in every case.
        EXPECT_EQ(palette[Colour::PANEL], "#151722");
    }
}

TEST(ThemeValuesTest, ASavedThemeHoldsTheTwelveColoursOutlineOneAndTheRadius) {
    Palette palette;
    palette.set("accent", "#2563eb");
    // 50 lies above the range; the stored map holds 32.
    palette.set_corner_radius(50);
    const Json stored = ui_theme_json(values_of(palette));
    // One key per palette entry, plus border_px and corner_radius.
    EXPECT_EQ(stored.size(), PALETTE_TABLE.size() + 2);
    EXPECT_EQ(stored["accent"], "#2563eb");
    // The outline width is written as 1 although the palette never set it.
    EXPECT_EQ(stored["border_px"], 1);
    EXPECT_EQ(stored["corner_radius"], 32);
    const ThemeValues read_back = theme_values(Json{{"ui_theme", stored}});
    EXPECT_EQ(palette_for(read_back), palette);
    // Yellow was never set, so the read-back value is its default.
    EXPECT_EQ(colour(read_back, Colour::YELLOW), "#f59e0b");
}

TEST(ThemeValuesTest, PhonePagesGetTheirRulesBeforeTheFirstStyleEnd) {
    // Two style blocks, so the test can check that the rules go into the first one only.
    const std::string page = "<style>body{}</style><style>p{}</style>";
    // Radius 40 is expected to come out as 32px in the injected rule.
    const std::string styled = style_phone_page(page, 40);
    const auto rules = styled.find("html,body,*{scrollbar-width:none");
    ASSERT_NE(rules, std::string::npos);
    EXPECT_LT(rules, styled.find("</style>"));
    EXPECT_NE(styled.find(".remoteScreenWrap{border-radius:32px!important}"), std::string::npos);
    // The second "</style>" is also the last one, so the page still has exactly two closing tags.
    EXPECT_EQ(styled.find("</style>", styled.find("</style>") + 1), styled.rfind("</style>"));

    // A page without a style block comes back unchanged.
    EXPECT_EQ(style_phone_page("<p>no style</p>", 14), "<p>no style</p>");
    const std::string expired = style_expired_qr_page("<style></style>");
    // rfind with position 0 checks only for a match at the very start; the rules must sit inside
    // the existing style tag, not in front of the page.
    EXPECT_EQ(expired.rfind("*{scrollbar-width:none;-ms-overflow-style:none}", 0), std::string::npos);
    EXPECT_NE(expired.find("<style>*{scrollbar-width:none"), std::string::npos);
}

}  // namespace
}  // namespace vopa::theme
