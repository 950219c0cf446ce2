// The one list of the hub's modules: the chain's units with their tags, segment names, version
// labels and order, and the sidebar's order of the modules' pages.
#include "hub/app/hub_modules.h"

#include <array>

#include "hub/apps/ui/apps_module.h"
#include "hub/cloud/ui/cloud_module.h"
#include "hub/games/ui/games_module.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/online/ui/online_module.h"
#include "hub/pairing/ui/pairing_module.h"
#include "hub/phone/ui/phone_module.h"
#include "hub/remote/ui/remote_module.h"
#include "hub/sessions/ui/sessions_module.h"
#include "hub/settings_page/settings_module.h"
#include "hub/web/ui/web_module.h"

namespace vopa {

namespace {

constexpr SegmentRule PLAIN = SegmentRule::plain;

// The base's own features; they are always there and are not part of the load report.
constexpr std::array<ExtensionUnit, 5> BASE_UNITS = {{
    {"base", "sessions", "", PLAIN, &sessions::SESSIONS_MODULE},
    {"base", "games", "", PLAIN, &games::GAMES_MODULE},
    {"base", "settings", "", PLAIN, &settings_page::SETTINGS_MODULE},
    {"base", "online", "", PLAIN, &online::ONLINE_MODULE},
    {"base", "web", "", PLAIN, &web::WEB_MODULE},
}};

constexpr std::array<ExtensionUnit, 1> INLINE_UNITS = {{
    {"inline", "base_minigames", "", PLAIN, &minigames::MINIGAMES_MODULE},
}};

// Three segments bring nothing of their own any more: the theme is applied by the window itself, the
// last good frame standing in for a failed capture is part of the screen mirror, and the interface
// language is part of every page.
constexpr std::array<ExtensionUnit, 13> CONTAINER_UNITS = {{
    {"291", "minigame_windows", "", PLAIN, &minigames::MINIGAME_WINDOWS_MODULE},
    {"301", "theme", "", PLAIN, nullptr},
    {"303", "portal_launcher", "3.0.3", PLAIN, &web::PORTAL_LAUNCHER_MODULE},
    {"310", "phone_server", "3.1.0", PLAIN, &phone::PHONE_MODULE},
    {"320", "cloud_tunnel", "3.2.0", PLAIN, &cloud::CLOUD_MODULE},
    {"330", "remote_screen", "3.3.0", PLAIN, &remote::REMOTE_SCREEN_MODULE},
    {"340", "trusted_devices", "3.4.0", PLAIN, &pairing::PAIRING_MODULE},
    {"341", "steady_capture", "3.4.1", PLAIN, nullptr},
    {"350", "live_stream", "3.5.0", PLAIN, &remote::LIVE_STREAM_MODULE},
    {"351", "rounded_style", "3.5.1", PLAIN, &phone::ROUNDED_STYLE_MODULE},
    {"352", "interface_language", "3.5.2", PLAIN, nullptr},
    {"360", "installed_apps", "", PLAIN, &apps::APPS_MODULE},
    // Its segment ends in a run of NUL bytes instead of a line feed before the end marker.
    {"HF6", "cards_and_clicker", "1.0.0 hotfix 6", SegmentRule::nul_padded, &minigames::CLICKER_MODULE},
}};

// The modules with pages, in the sidebar's order.
constexpr std::array<const FeatureModule*, 8> SIDEBAR = {
    &games::GAMES_MODULE,
    &apps::APPS_MODULE,
    &web::WEB_MODULE,
    &sessions::SESSIONS_MODULE,
    &minigames::CLICKER_MODULE,
    &online::ONLINE_MODULE,
    &settings_page::SETTINGS_MODULE,
    &phone::PHONE_MODULE,
};

}  // namespace

UnitTable unit_table() {
    return {BASE_UNITS, INLINE_UNITS, CONTAINER_UNITS};
}

void register_pages(Composition& composition) {
    for (const FeatureModule* module : SIDEBAR)
        for (const PageDeclaration& page : module->pages)
            composition.add_page(PageEntry{page.key, std::string(page.icon), page.label, {}});
}

}  // namespace vopa
