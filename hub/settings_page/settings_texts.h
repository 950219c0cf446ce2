// The interface texts of the settings page.
#pragma once

#include "common/ui_text.h"

namespace vopa::settings_page::texts {

// Every text of the page uses the "settings" context, and its second argument is the German
// wording shown in the interface. The hub shows such texts through `translated(...)` in the active
// language, as it does with the sidebar labels.
inline constexpr UiText TITLE = VOPA_TEXT("settings", "Einstellungen");
// The page's header pair: the title above, this one-line summary of the page's sections below it.
inline constexpr UiText SUBTITLE =
    VOPA_TEXT("settings", "Profil, Verbindungen, APIs und Design – übersichtlich in Bereiche aufgeteilt.");

// Heading of the first section, which holds the display name, the language choice and the three
// permission boxes.
inline constexpr UiText PROFILE_TITLE = VOPA_TEXT("settings", "👤 Profil & Datenschutz");
inline constexpr UiText PROFILE_ABOUT =
    VOPA_TEXT("settings", "Deine wichtigsten Einstellungen für diesen PC.");
inline constexpr UiText DISPLAY_NAME = VOPA_TEXT("settings", "Anzeigename");
inline constexpr UiText LANGUAGE = VOPA_TEXT("settings", "Sprache");
inline constexpr UiText SCAN_PERMISSION = VOPA_TEXT("settings", "Launcher & Spiele automatisch erkennen");
inline constexpr UiText ARTWORK = VOPA_TEXT("settings", "Spielbilder / Cover automatisch laden");
inline constexpr UiText ONLINE = VOPA_TEXT("settings", "Freunde, Präsenz & Chat aktivieren");

inline constexpr UiText CONNECTIONS_TITLE = VOPA_TEXT("settings", "🔗 Verbindungen");
inline constexpr UiText CONNECTIONS_ABOUT =
    VOPA_TEXT("settings", "Optional – für normale Nutzer eingeklappt. Der Vopa-Server ist fest vorgegeben.");
// One of the two labels of the connections toggle: "▶ show" while the section is folded in, and
// its "▼ hide" counterpart below while it is open.
inline constexpr UiText SHOW_CONNECTIONS = VOPA_TEXT("settings", "▶ Verbindungen anzeigen");
inline constexpr UiText HIDE_CONNECTIONS = VOPA_TEXT("settings", "▼ Verbindungen ausblenden");
// Label for the server row. The section's description says this server is fixed, so the row is not
// an edit field of the form.
inline constexpr UiText RELAY_SERVER = VOPA_TEXT("settings", "Vopa Server");
inline constexpr UiText JOIN_LINK = VOPA_TEXT("settings", "Eigener Join-Link / Join-URI");
inline constexpr UiText HELP = VOPA_TEXT("settings", "❔ Hilfe");
inline constexpr UiText JOIN_EXAMPLES =
    VOPA_TEXT("settings", "Beispiele: fivem://connect/... oder steam://connect/...");

inline constexpr UiText API_TITLE = VOPA_TEXT("settings", "🔑 APIs & Cover-Dienste");
inline constexpr UiText API_ABOUT = VOPA_TEXT("settings", "Optional – nur bei Bedarf ausfüllen.");
inline constexpr UiText STEAM_KEY = VOPA_TEXT("settings", "Steam Web API Key");
inline constexpr UiText STEAM_ID = VOPA_TEXT("settings", "SteamID64");
inline constexpr UiText SGDB_KEY = VOPA_TEXT("settings", "SteamGridDB API Key");
inline constexpr UiText TMDB_KEY = VOPA_TEXT("settings", "TMDB API Key");
// Button labels beside the key fields. "Einfügen" pastes from the clipboard, and CLIPBOARD_EMPTY
// below is what it reports when there is nothing to paste.
inline constexpr UiText GET_KEY = VOPA_TEXT("settings", "Key holen");
inline constexpr UiText FIND_ID = VOPA_TEXT("settings", "ID finden");
inline constexpr UiText PASTE = VOPA_TEXT("settings", "Einfügen");
inline constexpr UiText CLIPBOARD_EMPTY = VOPA_TEXT("settings", "Zwischenablage ist leer.");

inline constexpr UiText DESIGN_TITLE = VOPA_TEXT("settings", "🎨 Design & Farben");
inline constexpr UiText ACCENT_PRESET = VOPA_TEXT("settings", "Akzent-Preset:");
// Labels of the design section's colour rows: background, sidebar, cards, fields/buttons, text,
// secondary text, accent and hover. Each pairs with a "Farbe wählen" (choose colour) button.
inline constexpr UiText COLOUR_BG = VOPA_TEXT("settings", "Hintergrund");
inline constexpr UiText COLOUR_SIDEBAR = VOPA_TEXT("settings", "Seitenleiste");
inline constexpr UiText COLOUR_PANEL = VOPA_TEXT("settings", "Karten");
inline constexpr UiText COLOUR_PANEL_2 = VOPA_TEXT("settings", "Felder / Buttons");
inline constexpr UiText COLOUR_TEXT = VOPA_TEXT("settings", "Text");
inline constexpr UiText COLOUR_MUTED = VOPA_TEXT("settings", "Sekundärtext");
inline constexpr UiText COLOUR_ACCENT = VOPA_TEXT("settings", "Akzent");
inline constexpr UiText COLOUR_ACCENT_HOVER = VOPA_TEXT("settings", "Hover");
inline constexpr UiText CHOOSE_COLOUR = VOPA_TEXT("settings", "Farbe wählen");
inline constexpr UiText CORNER_RADIUS = VOPA_TEXT("settings", "Ecken-Rundung");
// Hint for the corner-radius spin box; the three numbers are sample values with their look
// (square, modern, very round).
inline constexpr UiText CORNER_RADIUS_HINT =
    VOPA_TEXT("settings", "0 = eckig   •   14 = modern   •   32 = sehr rund");
inline constexpr UiText SAVE = VOPA_TEXT("settings", "✓ Einstellungen speichern");

// The portal launcher's options.
inline constexpr UiText PORTAL_TITLE = VOPA_TEXT("settings", "CrazyGames Vollbild-Launcher");
// Labels of the two portal launcher boxes: reduce ads and tracking, and block outside pages and
// popups.
inline constexpr UiText PORTAL_ADBLOCK = VOPA_TEXT("settings", "Werbung und Tracking bestmöglich reduzieren");
inline constexpr UiText PORTAL_LOCK = VOPA_TEXT("settings", "Externe Webseiten und Popups sperren");

// Status line.
inline constexpr UiText SAVED = VOPA_TEXT("settings", "Einstellungen gespeichert");
// The longer of the two status lines a save can leave ("design & settings saved"); SAVED is the
// plain form.
inline constexpr UiText DESIGN_SAVED = VOPA_TEXT("settings", "Design & Einstellungen gespeichert");

}  // namespace vopa::settings_page::texts
