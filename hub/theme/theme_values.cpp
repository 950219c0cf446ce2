// The stored theme, read leniently, and the styling the phone pages take from it.
#include "hub/theme/theme_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/text.h"

namespace vopa::theme {

namespace {

// The whole-number value of a stored radius, when it has one.
std::optional<long long> whole_number(const Json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::abs(number) > 1e9) return std::nullopt;
        return static_cast<long long>(number);
    }
    if (value.is_string()) {
        const std::string text(trim(value.get<std::string>()));
        long long number = 0;
        const char* end = text.data() + text.size();
        const char* start = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        const auto [rest, error] = std::from_chars(start, end, number);
        if (error == std::errc() && rest == end && start != end) return number;
    }
    return std::nullopt;
}

constexpr std::string_view HIDDEN_SCROLLBARS =
    "*{scrollbar-width:none;-ms-overflow-style:none}"
    "*::-webkit-scrollbar{display:none!important;width:0!important;height:0!important}";

std::string insert_before_style_end(std::string markup, const std::string& rules) {
    const auto end = markup.find("</style>");
    if (end != std::string::npos) markup.insert(end, rules);
    return markup;
}

}  // namespace

ThemeValues theme_values(const Json& settings) {
    ThemeValues values;
    for (const PaletteEntry& entry : PALETTE_TABLE)
        values.colours[static_cast<std::size_t>(entry.colour)] = std::string(entry.default_value);
    const Json stored_theme = stored_value(settings, UI_THEME);
    const Json* theme = &stored_theme;
    if (!theme->is_object()) return values;
    for (const PaletteEntry& entry : PALETTE_TABLE) {
        const auto stored = theme->find(std::string(entry.theme_key));
        if (stored != theme->end() && stored->is_string())
            values.colours[static_cast<std::size_t>(entry.colour)] = stored->get<std::string>();
    }
    if (const auto radius = theme->find("corner_radius"); radius != theme->end()) {
        const auto number = whole_number(*radius);
        values.corner_radius = number ? static_cast<int>(std::clamp<long long>(*number, 0, MAX_CORNER_RADIUS))
                                      : DEFAULT_CORNER_RADIUS;
    }
    values.border_px = values.corner_radius;
    return values;
}

Palette palette_for(const ThemeValues& values) {
    Palette palette;
    for (const PaletteEntry& entry : PALETTE_TABLE)
        palette.set(entry.theme_key, trim(values.colours[static_cast<std::size_t>(entry.colour)]));
    palette.set_corner_radius(values.corner_radius);
    return palette;
}

ThemeValues values_of(const Palette& palette) {
    ThemeValues values;
    for (const PaletteEntry& entry : PALETTE_TABLE)
        values.colours[static_cast<std::size_t>(entry.colour)] = palette[entry.colour];
    values.corner_radius = palette.corner_radius();
    values.border_px = values.corner_radius;
    return values;
}

Json ui_theme_json(const ThemeValues& values) {
    Json theme = Json::object();
    for (const PaletteEntry& entry : PALETTE_TABLE)
        theme[std::string(entry.theme_key)] =
            std::string(trim(values.colours[static_cast<std::size_t>(entry.colour)]));
    theme["border_px"] = OUTLINE_WIDTH;
    theme["corner_radius"] = std::clamp(values.corner_radius, 0, MAX_CORNER_RADIUS);
    return theme;
}

std::string style_phone_page(std::string markup, int corner_radius) {
    const int radius = std::clamp(corner_radius, 0, MAX_CORNER_RADIUS);
    std::string rules =
        "html,body,*{scrollbar-width:none;-ms-overflow-style:none}"
        "*::-webkit-scrollbar{display:none!important;width:0!important;height:0!important}";
    rules +=
        ".hero,.quick div,.card,.history .row,.search,.empty,.toast,button,.btn,.cover,.emoji,"
        ".remoteScreenWrap{border-radius:" +
        std::to_string(radius) + "px!important}";
    return insert_before_style_end(std::move(markup), rules);
}

std::string style_expired_qr_page(std::string markup) {
    return insert_before_style_end(std::move(markup), std::string(HIDDEN_SCROLLBARS));
}

}  // namespace vopa::theme
