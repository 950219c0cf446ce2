// The one table of feature units: their tags, the names their segments carry, version labels and order.
#include "hub/app/units/unit_table.h"

#include <array>

#include "hub/app/units/units.h"

namespace vopa {

namespace {

constexpr SegmentRule PLAIN = SegmentRule::plain;

// The base's own features; they are always there and are not part of the load report.
constexpr std::array<ExtensionUnit, 5> BASE_UNITS = {{
    {"base", "sessions", "", PLAIN, &units::apply_sessions},
    {"base", "games", "", PLAIN, &units::apply_games},
    {"base", "settings", "", PLAIN, &units::apply_settings},
    {"base", "online", "", PLAIN, &units::apply_online},
    {"base", "web", "", PLAIN, &units::apply_web},
}};

constexpr std::array<ExtensionUnit, 1> INLINE_UNITS = {{
    {"inline", "base_minigames", "", PLAIN, &units::apply_base_minigames},
}};

constexpr std::array<ExtensionUnit, 13> CONTAINER_UNITS = {{
    {"291", "minigame_windows", "", PLAIN, &units::apply_minigame_windows},
    {"301", "theme", "", PLAIN, &units::apply_theme},
    {"303", "portal_launcher", "3.0.3", PLAIN, &units::apply_portal_launcher},
    {"310", "phone_server", "3.1.0", PLAIN, &units::apply_phone_server},
    {"320", "cloud_tunnel", "3.2.0", PLAIN, &units::apply_cloud_tunnel},
    {"330", "remote_screen", "3.3.0", PLAIN, &units::apply_remote_screen},
    {"340", "trusted_devices", "3.4.0", PLAIN, &units::apply_trusted_devices},
    {"341", "steady_capture", "3.4.1", PLAIN, &units::apply_steady_capture},
    {"350", "live_stream", "3.5.0", PLAIN, &units::apply_live_stream},
    {"351", "rounded_style", "3.5.1", PLAIN, &units::apply_rounded_style},
    {"352", "interface_language", "3.5.2", PLAIN, &units::apply_interface_language},
    {"360", "installed_apps", "", PLAIN, &units::apply_installed_apps},
    // Its segment ends in a run of NUL bytes instead of a line feed before the end marker.
    {"HF6", "cards_and_clicker", "1.0.0 hotfix 6", SegmentRule::nul_padded, &units::apply_cards_and_clicker},
}};

}  // namespace

UnitTable unit_table() {
    return {BASE_UNITS, INLINE_UNITS, CONTAINER_UNITS};
}

}  // namespace vopa
