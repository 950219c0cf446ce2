// What the settings page's one save writes.
#include "hub/settings_page/settings_edits.h"

#include <algorithm>
#include <charconv>

#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/theme/theme_values.h"

namespace vopa::settings_page {

std::string stored_display_name(std::string_view typed) {
    std::string name = utf8_prefix(trim(typed), MAX_DISPLAY_NAME);
    name = std::string(trim(name));
    return name.empty() ? std::string(DEFAULT_DISPLAY_NAME) : name;
}

int corner_radius_from_text(std::string_view text, int stored) {
    const std::string_view digits = trim(text);
    long long value = 0;
    const char* end = digits.data() + digits.size();
    const auto [rest, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || rest != end)
        return std::clamp(stored, 0, MAX_CORNER_RADIUS);
    return static_cast<int>(std::clamp<long long>(value, 0, MAX_CORNER_RADIUS));
}

std::string relay_in_use(const Json& relay_url) {
    const std::string_view url = relay_url.is_string() ? trim(relay_url.get_ref<const std::string&>()) : "";
    return url.empty() ? std::string(PUBLIC_RELAY_URL) : std::string(url);
}

void apply_edits(Json& settings, const SettingsEdits& edits) {
    if (!settings.is_object()) settings = Json::object();
    const theme::ThemeValues stored = theme::theme_values(settings);
    const int radius = corner_radius_from_text(edits.corner_radius_text, stored.corner_radius);

    settings["crazygames_adblock"] = edits.crazygames_adblock;
    settings["crazygames_lock_external"] = edits.crazygames_lock_external;
    settings["display_name"] = stored_display_name(edits.display_name);
    settings["language"] = edits.language;
    settings["scan_permission"] = edits.scan_permission;
    settings["online_enabled"] = edits.online_enabled;
    settings["relay_url"] = relay_in_use(settings.value("relay_url", Json()));
    settings["join_uri"] = std::string(trim(edits.join_uri));
    settings["steam_api_key"] = std::string(trim(edits.steam_api_key));
    settings["steam_id64"] = std::string(trim(edits.steam_id64));
    settings["steamgriddb_api_key"] = std::string(trim(edits.steamgriddb_api_key));
    settings["tmdb_api_key"] = std::string(trim(edits.tmdb_api_key));
    settings["artwork_enabled"] = edits.artwork_enabled;

    if (edits.theme_colours) {
        theme::ThemeValues values;
        values.colours = *edits.theme_colours;
        values.corner_radius = radius;
        settings["ui_theme"] = theme::ui_theme_json(values);
    } else {
        Json theme = settings.contains("ui_theme") && settings["ui_theme"].is_object() ? settings["ui_theme"]
                                                                                       : Json::object();
        theme["border_px"] = theme::OUTLINE_WIDTH;
        theme["corner_radius"] = radius;
        settings["ui_theme"] = theme;
    }
}

}  // namespace vopa::settings_page
