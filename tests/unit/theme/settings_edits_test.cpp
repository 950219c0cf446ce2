// The settings page's save rules: names, the radius box, what one save writes.
#include "hub/settings_page/settings_edits.h"

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"

namespace vopa::settings_page {
namespace {

// Tests the settings page's save rules by calling corner_radius_from_text, stored_display_name and
// apply_edits directly and checking what they return or write into a Json settings object. The
// radius test runs a table of typed texts against a stored fallback. The name test checks
// trimming, a fallback name and a length cut counted in characters. The save tests start from
// partial settings, apply one SettingsEdits and check which keys are written, kept or replaced,
// the relay URL included. Each test builds its own data, so none depends on another.
TEST(SettingsEditsTest, RadiusBoxTextBecomesAClampedRadiusOrKeepsTheStoredOne) {
    struct Case {
        const char* text;
        int stored;
        int radius;
    };
    // Each row is the typed text, the radius stored now, and the radius expected: "40" is clamped
    // down to 32 and "-3" up to 0, " 7 " is accepted despite its spaces, while "abc", "", "12px"
    // and a number too large for int all leave the stored value in place.
    const Case cases[] = {{"40", 14, 32},
                          {"abc", 9, 9},
                          {"", 9, 9},
                          {" 7 ", 14, 7},
                          {"-3", 14, 0},
                          {"12px", 20, 20},
                          {"99999999999999999999", 5, 5}};
    for (const Case& c : cases) {
        // Labels every failure with the row's text so the failing case can be found in the table.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(corner_radius_from_text(c.text, c.stored), c.radius);
    }
}

TEST(SettingsEditsTest, DisplayNamesAreTrimmedCutAndNeverEmpty) {
    EXPECT_EQ(stored_display_name("  Mia  "), "Mia");
    EXPECT_EQ(stored_display_name("   "), "Spieler");
    // For plain ASCII, 40 bytes cut to 32 bytes, since characters and bytes agree here.
    EXPECT_EQ(stored_display_name(std::string(40, 'x')), std::string(32, 'x'));
    // 32 characters, not 32 bytes.
    std::string umlauts;
    for (int i = 0; i < 40; ++i)
        umlauts += "ä";
    // Each "ä" takes two bytes in UTF-8, so 32 kept characters are 64 bytes; a cut by bytes would
    // give 32.
    EXPECT_EQ(stored_display_name(umlauts).size(), 64u);
}

TEST(SettingsEditsTest, OneSaveWritesEveryFieldTheRelayAndTheTheme) {
    // "ui_theme" starts as a string, not a map, so the save must replace it with a whole theme
    // map; manual_folders is not on the page and must survive the save.
    Json settings = {{"manual_folders", {"D:/Games"}}, {"ui_theme", "broken"}};
    SettingsEdits edits;
    edits.display_name = " Mia ";
    edits.language = "en";
    edits.scan_permission = true;
    edits.steam_api_key = "  KEY  ";
    edits.join_uri = " steam://connect/1.2.3.4 ";
    // Every colour starts at its palette default, indexed by the Colour's numeric value, so only
    // the accent differs from the defaults.
    std::array<std::string, PALETTE_TABLE.size()> colours;
    for (const PaletteEntry& entry : PALETTE_TABLE)
        colours[static_cast<std::size_t>(entry.colour)] = std::string(entry.default_value);
    // The spaces are expected to be trimmed on save, giving "#2563eb".
    colours[static_cast<std::size_t>(Colour::ACCENT)] = " #2563eb ";
    edits.theme_colours = colours;
    // 40 lies above the range and comes out as 32, as in the radius table.
    edits.corner_radius_text = "40";
    edits.crazygames_adblock = false;
    apply_edits(settings, edits);

    EXPECT_EQ(settings["display_name"], "Mia");
    EXPECT_EQ(settings["language"], "en");
    // The settings had no relay_url, so the save writes the public relay.
    EXPECT_EQ(settings["relay_url"], std::string(PUBLIC_RELAY_URL));
    EXPECT_EQ(settings["steam_api_key"], "KEY");
    EXPECT_EQ(settings["join_uri"], "steam://connect/1.2.3.4");
    EXPECT_EQ(settings["crazygames_adblock"], false);
    EXPECT_EQ(settings["manual_folders"], Json({"D:/Games"}));  // what the page does not show stays
    EXPECT_EQ(settings["ui_theme"]["accent"], "#2563eb");
    EXPECT_EQ(settings["ui_theme"]["corner_radius"], 32);
    // border_px is expected to be 1 although the edits never set it.
    EXPECT_EQ(settings["ui_theme"]["border_px"], 1);
}

// A save never moves the user off a relay of their own; only a missing, empty or broken one becomes the
// public relay.
TEST(SettingsEditsTest, SaveKeepsTheUsersOwnRelay) {
    const std::string PUBLIC(PUBLIC_RELAY_URL);
    // Each pair is the stored relay_url and the value expected after saving: text is trimmed but
    // kept, a trailing slash included, while blank text, a number or null becomes the public
    // relay.
    const std::vector<std::pair<Json, std::string>> cases = {
        {"http://127.0.0.1:8765", "http://127.0.0.1:8765"},
        {"  https://relay.example.org/  ", "https://relay.example.org/"},
        {"", PUBLIC},
        {"   ", PUBLIC},
        {42, PUBLIC},
        {nullptr, PUBLIC},
    };
    for (const auto& [stored, expected] : cases) {
        Json settings = {{"relay_url", stored}};
        // A default SettingsEdits is used, so only the relay rule is exercised.
        apply_edits(settings, SettingsEdits{});
        EXPECT_EQ(settings["relay_url"], expected) << stored.dump();
    }
    // A settings object with no relay_url key at all also ends up with the public relay.
    Json without = Json::object();
    apply_edits(without, SettingsEdits{});
    EXPECT_EQ(without["relay_url"], PUBLIC);
}

// Default theme colours and an unreadable radius text keep the stored accent and radius 3, while
// border_px is still reset to 1.
TEST(SettingsEditsTest, WithoutTheDesignSectionTheStoredThemeGetsTheNewRadius) {
    Json settings = {{"ui_theme", {{"accent", "#ec4899"}, {"corner_radius", 3}, {"border_px", 4}}}};
    SettingsEdits edits;
    edits.corner_radius_text = "abc";
    apply_edits(settings, edits);
    EXPECT_EQ(settings["ui_theme"], Json({{"accent", "#ec4899"}, {"corner_radius", 3}, {"border_px", 1}}));
}

}  // namespace
}  // namespace vopa::settings_page
