// The settings every hub has, in the order "settings.json" keeps them; the keys that features add
// follow them in load order (each feature declares its own beside its module).
#pragma once

#include <array>

#include "hub/foundation/constants.h"
#include "hub/foundation/setting.h"

namespace vopa {

inline constexpr Setting<bool> SETUP_COMPLETE{"setup_complete", false};
inline constexpr Setting<std::string_view> DISPLAY_NAME{"display_name", ""};
inline constexpr Setting<std::string_view> LANGUAGE{"language", "de"};
inline constexpr Setting<bool> SCAN_PERMISSION{"scan_permission", false};
inline constexpr Setting<EmptyList> MANUAL_FOLDERS{"manual_folders", {}};
inline constexpr Setting<bool> ONLINE_ENABLED{"online_enabled", false};
inline constexpr Setting<std::string_view> RELAY_URL{"relay_url", PUBLIC_RELAY_URL};
inline constexpr Setting<std::string_view> CLIENT_ID{"client_id", ""};
inline constexpr Setting<std::string_view> CLIENT_TOKEN{"client_token", ""};
inline constexpr Setting<std::string_view> STEAM_API_KEY{"steam_api_key", ""};
inline constexpr Setting<std::string_view> STEAM_ID64{"steam_id64", ""};
inline constexpr Setting<bool> SHARE_PRESENCE{"share_presence", true};
inline constexpr Setting<bool> SHARE_GAME{"share_game", true};
inline constexpr Setting<std::string_view> JOIN_URI{"join_uri", ""};
inline constexpr Setting<bool> ARTWORK_ENABLED{"artwork_enabled", true};
inline constexpr Setting<std::string_view> STEAMGRIDDB_API_KEY{"steamgriddb_api_key", ""};
inline constexpr Setting<std::string_view> TMDB_API_KEY{"tmdb_api_key", ""};

inline constexpr std::array<AnySetting, 17> BASE_SETTINGS = {
    SETUP_COMPLETE, DISPLAY_NAME, LANGUAGE,        SCAN_PERMISSION,     MANUAL_FOLDERS, ONLINE_ENABLED,
    RELAY_URL,      CLIENT_ID,    CLIENT_TOKEN,    STEAM_API_KEY,       STEAM_ID64,     SHARE_PRESENCE,
    SHARE_GAME,     JOIN_URI,     ARTWORK_ENABLED, STEAMGRIDDB_API_KEY, TMDB_API_KEY,
};

// Kept out of "settings.json" (written there as empty text) and stored protected instead.
inline constexpr std::array<std::string_view, 4> SECRET_KEYS = {CLIENT_TOKEN.key, STEAM_API_KEY.key,
                                                                STEAMGRIDDB_API_KEY.key, TMDB_API_KEY.key};

}  // namespace vopa
