// What the settings page's one save writes.
#include "hub/settings_page/settings_edits.h"

#include <algorithm>
#include <charconv>

#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/theme/theme_values.h"
#include "hub/web/web_settings.h"

namespace vopa::settings_page {

// The second trim is needed because the cut can end right after a space inside the name, e.g. a
// name whose first MAX_DISPLAY_NAME characters end in a blank. Input that trims to nothing, such
// as "   ", becomes DEFAULT_DISPLAY_NAME.
std::string stored_display_name(std::string_view typed) {
    std::string name = utf8_prefix(trim(typed), MAX_DISPLAY_NAME);
    name = std::string(trim(name));
    return name.empty() ? std::string(DEFAULT_DISPLAY_NAME) : name;
}

// Parsing into long long and clamping there means a large number such as "999999" still becomes
// MAX_CORNER_RADIUS instead of overflowing int. A negative number such as "-3" parses and is
// clamped to 0.
int corner_radius_from_text(std::string_view text, int stored) {
    const std::string_view digits = trim(text);
    long long value = 0;
    const char* end = digits.data() + digits.size();
    const auto [rest, error] = std::from_chars(digits.data(), end, value);
    // Empty text, a value from_chars rejects, or trailing characters (e.g. "12px", where rest
    // stops before "px") keep the stored radius, clamped into the same range.
    if (digits.empty() || error != std::errc() || rest != end)
        return std::clamp(stored, 0, MAX_CORNER_RADIUS);
    return static_cast<int>(std::clamp<long long>(value, 0, MAX_CORNER_RADIUS));
}

std::string relay_in_use(const Json& relay_url) {
    // Any non-string value (null, a number, an object) is treated like an empty relay and falls
    // back to the public one.
    const std::string_view url = relay_url.is_string() ? trim(relay_url.get_ref<const std::string&>()) : "";
    return url.empty() ? std::string(PUBLIC_RELAY_URL) : std::string(url);
}

void apply_edits(Json& settings, const SettingsEdits& edits) {
    // A non-object map, for example null from a missing file, is replaced by an empty object so
    // every write below has a place to go.
    if (!settings.is_object()) settings = Json::object();
    // The stored theme is read before any write, so an unusable radius text falls back to the
    // radius stored before this save.
    const theme::ThemeValues stored = theme::theme_values(settings);
    const int radius = corner_radius_from_text(edits.corner_radius_text, stored.corner_radius);

    write_setting(settings, web::CRAZYGAMES_ADBLOCK, edits.crazygames_adblock);
    write_setting(settings, web::CRAZYGAMES_LOCK_EXTERNAL, edits.crazygames_lock_external);
    write_setting(settings, DISPLAY_NAME, stored_display_name(edits.display_name));
    write_setting(settings, LANGUAGE, edits.language);
    write_setting(settings, SCAN_PERMISSION, edits.scan_permission);
    write_setting(settings, ONLINE_ENABLED, edits.online_enabled);
    // The relay is not taken from the edits: the stored value is passed through relay_in_use, so
    // an empty or missing relay is written as the public relay and any other value stays.
    write_setting(settings, RELAY_URL, relay_in_use(stored_value(settings, RELAY_URL)));
    write_setting(settings, JOIN_URI, std::string(trim(edits.join_uri)));
    write_setting(settings, STEAM_API_KEY, std::string(trim(edits.steam_api_key)));
    write_setting(settings, STEAM_ID64, std::string(trim(edits.steam_id64)));
    write_setting(settings, STEAMGRIDDB_API_KEY, std::string(trim(edits.steamgriddb_api_key)));
    write_setting(settings, TMDB_API_KEY, std::string(trim(edits.tmdb_api_key)));
    write_setting(settings, ARTWORK_ENABLED, edits.artwork_enabled);

    // With the design section present, a whole new theme is built from its colours; without it,
    // the stored theme object is kept and only its outline width and radius are overwritten, so
    // stored colours survive.
    if (edits.theme_colours) {
        theme::ThemeValues values;
        values.colours = *edits.theme_colours;
        values.corner_radius = radius;
        write_setting(settings, theme::UI_THEME, theme::ui_theme_json(values));
    } else {
        const Json stored_theme = stored_value(settings, theme::UI_THEME);
        Json theme = stored_theme.is_object() ? stored_theme : Json::object();
        theme["border_px"] = theme::OUTLINE_WIDTH;
        theme["corner_radius"] = radius;
        write_setting(settings, theme::UI_THEME, theme);
    }
}

}  // namespace vopa::settings_page
