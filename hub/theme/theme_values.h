// The stored theme (`ui_theme` in the settings): reading it leniently, the palette it gives, the map
// a save writes, and the styling the phone pages take from it. Qt-free.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/json.h"
#include "hub/foundation/palette.h"
#include "hub/foundation/setting.h"

namespace vopa::theme {

// The outline width of outlined cards: always 1 pixel, whatever a stored theme says.
inline constexpr int OUTLINE_WIDTH = 1;

// Not in the defaults table: written by the settings page's first save.
inline constexpr Setting<EmptyMap> UI_THEME{"ui_theme", {}};

struct ThemeValues {
    // In palette order; the stored texts as they are (checked only when they reach a palette).
    std::array<std::string, PALETTE_TABLE.size()> colours;
    int border_px = DEFAULT_CORNER_RADIUS;  // mirrors the corner radius (the radius box shows it)
    int corner_radius = DEFAULT_CORNER_RADIUS;
};

// The defaults, overlaid by what `UI_THEME` holds when that is a map. A radius that is not
// a whole number (or numeric text) gives 14; others are clamped to 0 ... 32.
ThemeValues theme_values(const Json& settings);

// The palette for these values: a colour that is not "#rrggbb" keeps its default.
Palette palette_for(const ThemeValues& values);

// The current values of a palette, as a save stores them.
ThemeValues values_of(const Palette& palette);

// The `ui_theme` map a save writes: the twelve colours, `border_px` 1 and the corner radius.
Json ui_theme_json(const ThemeValues& values);

// The phone page's markup with its scrollbars hidden and the corner radius on its rounded parts,
// inserted before the first "</style>" (unchanged when there is none).
std::string style_phone_page(std::string markup, int corner_radius);
// The expired-pairing page's markup with its scrollbars hidden.
std::string style_expired_qr_page(std::string markup);

}  // namespace vopa::theme
