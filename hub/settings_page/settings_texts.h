// The German interface texts of the settings page; the interface language's catalogue holds their
// translations.
#pragma once

#include <string_view>

namespace vopa::settings_page::texts {

inline constexpr std::string_view TITLE = "Einstellungen";
inline constexpr std::string_view SUBTITLE =
    "Profil, Verbindungen, APIs und Design – übersichtlich in Bereiche aufgeteilt.";

inline constexpr std::string_view PROFILE_TITLE = "👤 Profil & Datenschutz";
inline constexpr std::string_view PROFILE_ABOUT = "Deine wichtigsten Einstellungen für diesen PC.";
inline constexpr std::string_view DISPLAY_NAME = "Anzeigename";
inline constexpr std::string_view LANGUAGE = "Sprache";
inline constexpr std::string_view GERMAN = "Deutsch";
inline constexpr std::string_view ENGLISH = "Englisch";
inline constexpr std::string_view SCAN_PERMISSION = "Launcher & Spiele automatisch erkennen";
inline constexpr std::string_view ARTWORK = "Spielbilder / Cover automatisch laden";
inline constexpr std::string_view ONLINE = "Freunde, Präsenz & Chat aktivieren";

inline constexpr std::string_view CONNECTIONS_TITLE = "🔗 Verbindungen";
inline constexpr std::string_view CONNECTIONS_ABOUT =
    "Optional – für normale Nutzer eingeklappt. Der Vopa-Server ist fest vorgegeben.";
inline constexpr std::string_view SHOW_CONNECTIONS = "▶ Verbindungen anzeigen";
inline constexpr std::string_view HIDE_CONNECTIONS = "▼ Verbindungen ausblenden";
inline constexpr std::string_view RELAY_SERVER = "Vopa Server";
inline constexpr std::string_view JOIN_LINK = "Eigener Join-Link / Join-URI";
inline constexpr std::string_view HELP = "❔ Hilfe";
inline constexpr std::string_view JOIN_EXAMPLES = "Beispiele: fivem://connect/... oder steam://connect/...";

inline constexpr std::string_view API_TITLE = "🔑 APIs & Cover-Dienste";
inline constexpr std::string_view API_ABOUT = "Optional – nur bei Bedarf ausfüllen.";
inline constexpr std::string_view STEAM_KEY = "Steam Web API Key";
inline constexpr std::string_view STEAM_ID = "SteamID64";
inline constexpr std::string_view SGDB_KEY = "SteamGridDB API Key";
inline constexpr std::string_view TMDB_KEY = "TMDB API Key";
inline constexpr std::string_view GET_KEY = "Key holen";
inline constexpr std::string_view FIND_ID = "ID finden";
inline constexpr std::string_view PASTE = "Einfügen";
inline constexpr std::string_view CLIPBOARD_EMPTY = "Zwischenablage ist leer.";

inline constexpr std::string_view DESIGN_TITLE = "🎨 Design & Farben";
inline constexpr std::string_view ACCENT_PRESET = "Akzent-Preset:";
inline constexpr std::string_view COLOUR_BG = "Hintergrund";
inline constexpr std::string_view COLOUR_SIDEBAR = "Seitenleiste";
inline constexpr std::string_view COLOUR_PANEL = "Karten";
inline constexpr std::string_view COLOUR_PANEL_2 = "Felder / Buttons";
inline constexpr std::string_view COLOUR_TEXT = "Text";
inline constexpr std::string_view COLOUR_MUTED = "Sekundärtext";
inline constexpr std::string_view COLOUR_ACCENT = "Akzent";
inline constexpr std::string_view COLOUR_ACCENT_HOVER = "Hover";
inline constexpr std::string_view CHOOSE_COLOUR = "Farbe wählen";
inline constexpr std::string_view CORNER_RADIUS = "Ecken-Rundung";
inline constexpr std::string_view CORNER_RADIUS_HINT = "0 = eckig   •   14 = modern   •   32 = sehr rund";
inline constexpr std::string_view SAVE = "✓ Einstellungen speichern";

// The portal launcher's section reads German in both languages.
inline constexpr std::string_view PORTAL_TITLE = "CrazyGames Fullscreen Launcher";
inline constexpr std::string_view PORTAL_ADBLOCK = "Werbung und Tracking bestmöglich reduzieren";
inline constexpr std::string_view PORTAL_LOCK = "Externe Webseiten und Popups sperren";

// Status line.
inline constexpr std::string_view SAVED = "Einstellungen gespeichert";
inline constexpr std::string_view DESIGN_SAVED = "Design & Einstellungen gespeichert";

}  // namespace vopa::settings_page::texts
