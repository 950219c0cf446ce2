// The twelve named colours every window draws with, their theme keys and defaults.
#include "hub/foundation/palette.h"

#include <algorithm>

namespace vopa {

// Each slot of values_ is indexed by the enum value of its entry's colour, so a default lands
// exactly where operator[] reads it; corner_radius_ keeps its in-class default.
Palette::Palette() {
    for (const PaletteEntry& entry : PALETTE_TABLE) {
        values_[static_cast<std::size_t>(entry.colour)] = std::string(entry.default_value);
    }
}

// Exactly seven characters, '#' then six hex digits in either case: "#8B5cF6" passes, "#fff" and
// "8b5cf6a" fail.
bool is_hex_colour(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (char c : value.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

std::optional<Colour> colour_for_theme_key(std::string_view theme_key) {
    for (const PaletteEntry& entry : PALETTE_TABLE) {
        if (entry.theme_key == theme_key) return entry.colour;
    }
    return std::nullopt;
}

// Both checks pass before anything is written, so a rejected call leaves the palette as it was.
bool Palette::set(std::string_view theme_key, std::string_view value) {
    auto colour = colour_for_theme_key(theme_key);
    if (!colour || !is_hex_colour(value)) return false;
    values_[static_cast<std::size_t>(*colour)] = std::string(value);
    return true;
}

// For example, 40 becomes 32 and -3 becomes 0.
void Palette::set_corner_radius(int radius) {
    corner_radius_ = std::clamp(radius, 0, MAX_CORNER_RADIUS);
}

}  // namespace vopa
