// Program-wide constants: the name and version, and the names of the entries of the data folder.
#pragma once

#include <string_view>

namespace vopa {

inline constexpr std::string_view APP_NAME = "Vopa Game Hub";
inline constexpr std::string_view APP_VERSION = "1.0.0";

// Folder below the roaming application-data base that holds all of the hub's state.
inline constexpr std::string_view DATA_FOLDER_NAME = "VopaGameHub";

inline constexpr std::string_view SETTINGS_FILE = "settings.json";
inline constexpr std::string_view SECURE_FILE = "secure_settings.bin";
inline constexpr std::string_view CACHE_FILE = "games_cache.json";
inline constexpr std::string_view HISTORY_FILE = "history.json";
// The play sessions open right now, so that an unclean end loses no play time.
inline constexpr std::string_view OPEN_SESSIONS_FILE = "open_sessions.json";
inline constexpr std::string_view WEB_FILE = "web_library.json";
inline constexpr std::string_view TROPHY_FILE = "trophies_cache.json";
inline constexpr std::string_view APPS_FILE = "apps_library.json";
inline constexpr std::string_view CLICKER_FILE = "clicker_state.json";
inline constexpr std::string_view ART_DIR = "artwork";
inline constexpr std::string_view APP_ICON_DIR = "app_icons";
inline constexpr std::string_view WEBPLAYER_DIR = "webplayer";
inline constexpr std::string_view SOUNDS_DIR = "sounds";
inline constexpr std::string_view QR_DIR = "qr_core_v1";
inline constexpr std::string_view CLOUD_DIR = "cloud";
inline constexpr std::string_view STARTUP_ERROR_LOG = "startup_error.log";
// The hub's log of handled failures, capped and rotated ("hub.log.1", "hub.log.2").
inline constexpr std::string_view HUB_LOG_FILE = "hub.log";
// Held by the hub that owns the data folder; a second start hands over to that hub.
inline constexpr std::string_view HUB_LOCK_FILE = "hub.lock";

// The public Vopa relay, the default of the `relay_url` setting.
inline constexpr std::string_view PUBLIC_RELAY_URL = "https://relay.vopa-gamehub.de";

}  // namespace vopa
