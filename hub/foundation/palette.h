// The twelve named colours every window draws with, their theme keys and defaults, and the fonts.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vopa {

enum class Colour : std::size_t {
    BG,
    SIDEBAR,
    PANEL,
    PANEL_2,
    TEXT,
    MUTED,
    ACCENT,
    ACCENT_HOVER,
    GREEN,
    RED,
    BORDER,
    YELLOW
};

struct PaletteEntry {
    Colour colour;
    std::string_view name;       // e.g. "PANEL_2"
    std::string_view theme_key;  // key in the stored theme, e.g. "panel2"
    std::string_view default_value;
};

inline constexpr std::array<PaletteEntry, 12> PALETTE_TABLE = {{
    {Colour::BG, "BG", "bg", "#0d0e14"},
    {Colour::SIDEBAR, "SIDEBAR", "sidebar", "#10111a"},
    {Colour::PANEL, "PANEL", "panel", "#151722"},
    {Colour::PANEL_2, "PANEL_2", "panel2", "#1b1e2b"},
    {Colour::TEXT, "TEXT", "text", "#f5f6fb"},
    {Colour::MUTED, "MUTED", "muted", "#9ea4b6"},
    {Colour::ACCENT, "ACCENT", "accent", "#8b5cf6"},
    {Colour::ACCENT_HOVER, "ACCENT_HOVER", "accent_hover", "#7c3aed"},
    {Colour::GREEN, "GREEN", "green", "#22c55e"},
    {Colour::RED, "RED", "red", "#ef4444"},
    {Colour::BORDER, "BORDER", "border", "#2a2e3e"},
    {Colour::YELLOW, "YELLOW", "yellow", "#f59e0b"},
}};

inline constexpr int DEFAULT_CORNER_RADIUS = 14;
inline constexpr int MAX_CORNER_RADIUS = 32;

// Current colour values ("#rrggbb") and the corner radius of outlined cards; starts with the
// defaults, the theme replaces them.
class Palette {
  public:
    Palette();
    const std::string& operator[](Colour colour) const { return values_[static_cast<std::size_t>(colour)]; }
    // Sets the colour stored under a theme key; false for an unknown key or a value that is not "#rrggbb".
    bool set(std::string_view theme_key, std::string_view value);
    int corner_radius() const { return corner_radius_; }
    // Clamped to 0 ... MAX_CORNER_RADIUS.
    void set_corner_radius(int radius);

    bool operator==(const Palette&) const = default;

  private:
    std::array<std::string, PALETTE_TABLE.size()> values_;
    int corner_radius_ = DEFAULT_CORNER_RADIUS;
};

bool is_hex_colour(std::string_view value);
std::optional<Colour> colour_for_theme_key(std::string_view theme_key);

// Font families; the interface maps them to close equivalents where they are not installed.
inline constexpr std::string_view FONT_UI = "Segoe UI";
inline constexpr std::string_view FONT_MONO = "Consolas";
inline constexpr std::string_view FONT_EMOJI = "Segoe UI Emoji";
// Colour of title bars, footers and game canvases (not part of the themeable palette).
inline constexpr std::string_view CHROME_DARK = "#090a0f";

}  // namespace vopa
