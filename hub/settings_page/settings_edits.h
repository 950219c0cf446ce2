// What the settings page's one save writes: the values of its fields, and the rules that turn them
// into the stored settings. Qt-free, so the rules are tested without a window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/json.h"
#include "common/ui_text.h"
#include "hub/foundation/palette.h"

namespace vopa::settings_page {

// The accent presets: name, accent, accent hover.
struct AccentPreset {
    UiText name;
    std::string_view accent;
    std::string_view accent_hover;
};
inline constexpr std::array<AccentPreset, 5> ACCENT_PRESETS = {{
    {VOPA_TEXT("settings", "Lila"), "#8b5cf6", "#7c3aed"},
    {VOPA_TEXT("settings", "Blau"), "#2563eb", "#1d4ed8"},
    {VOPA_TEXT("settings", "Türkis"), "#06b6d4", "#0891b2"},
    {VOPA_TEXT("settings", "Pink"), "#ec4899", "#db2777"},
    {VOPA_TEXT("settings", "Orange"), "#f97316", "#ea580c"},
}};

// The fixed pages the link buttons open.
inline constexpr std::string_view STEAM_KEY_PAGE = "https://steamcommunity.com/dev/apikey";
inline constexpr std::string_view STEAM_ID_PAGE = "https://steamid.io/";
inline constexpr std::string_view STEAMGRIDDB_KEY_PAGE = "https://www.steamgriddb.com/profile/preferences";
inline constexpr std::string_view TMDB_KEY_PAGE = "https://www.themoviedb.org/settings/api";
inline constexpr std::string_view JOIN_LINK_HELP_PAGE = "https://vopa-gamehub.de/hilfe/join-link";

inline constexpr std::size_t MAX_DISPLAY_NAME = 32;
inline constexpr std::string_view DEFAULT_DISPLAY_NAME = "Spieler";

struct SettingsEdits {
    std::string display_name;
    std::string language;  // "de" or "en"
    bool scan_permission = false;
    bool artwork_enabled = true;
    bool online_enabled = false;
    std::string join_uri;
    std::string steam_api_key;
    std::string steam_id64;
    std::string steamgriddb_api_key;
    std::string tmdb_api_key;
    // The design section's twelve colours in palette order; none when the section is missing.
    std::optional<std::array<std::string, PALETTE_TABLE.size()>> theme_colours;
    std::string corner_radius_text;  // what the radius box holds
    bool crazygames_adblock = true;
    bool crazygames_lock_external = true;
};

// The name as stored: trimmed, at most 32 characters, "Spieler" when nothing is left.
std::string stored_display_name(std::string_view typed);

// The radius box's value: a whole number clamped to 0 ... 32; anything else keeps `stored`.
int corner_radius_from_text(std::string_view text, int stored);

// The relay the hub talks to, from the stored `relay_url` value: that text (trimmed) when it is not
// empty, such as the user's own relay or the launcher's local one; otherwise the public relay.
std::string relay_in_use(const Json& relay_url);

// Applies the edits to the live settings map: every field (trimmed where it is text), `relay_url` as
// `relay_in_use` (a relay of the user's own stays; the page does not edit it), and a new `ui_theme` (a
// copy of the stored one with the new radius when the design section is missing).
void apply_edits(Json& settings, const SettingsEdits& edits);

}  // namespace vopa::settings_page
