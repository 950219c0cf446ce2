// The texts of the pages phones see. Each has a name: the HTML's {{name}} places get the text, and the
// page's script finds it under that name in the page's JSON text block (phone_pages.h). They are
// interface texts like any other, so a phone sees its pages in the hub's interface language.
#pragma once

#include <string_view>

#include "common/ui_text.h"

namespace vopa::phone {

struct PageText {
    std::string_view name;
    UiText text;
};

namespace texts {

// The code of the language the pages' texts come out in, for `<html lang>`: each catalogue names its
// own language, so the page's language and its texts always agree.
inline constexpr UiText PAGE_LANGUAGE = VOPA_TEXT("phone", "de");

// The login page and its script.
inline constexpr PageText LOGIN_PAGE[] = {
    {"login_title", VOPA_TEXT("phone", "Vopa Game Hub verbinden")},
    {"login_lead",
     VOPA_TEXT("phone",
               "Mit dem normalen 6-stelligen Hub-Code anmelden oder dieses Handy dauerhaft koppeln.")},
    {"login_code", VOPA_TEXT("phone", "Hub-Code")},
    {"login_submit", VOPA_TEXT("phone", "Mit Hub-Code anmelden")},
    {"login_note",
     VOPA_TEXT("phone",
               "🔒 Dauerhafte Geräte werden am PC bestätigt und können dort jederzeit widerrufen "
               "werden. Bildschirm-/Maussteuerung muss am PC weiterhin separat freigegeben werden.")},
    {"login_wrong", VOPA_TEXT("phone", "Code falsch")},
};

// The phone page and its script.
inline constexpr PageText PHONE_PAGE[] = {
    {"connecting", VOPA_TEXT("phone", "Verbinde …")},
    {"player", VOPA_TEXT("phone", "Spieler")},
    {"hero_title", VOPA_TEXT("phone", "📱 Dein Hub auf dem Handy")},
    {"hero_text", VOPA_TEXT("phone",
                            "Online-Games und Medien direkt auf dem Handy öffnen. Installierte PC-Spiele und "
                            "Apps kannst du von hier aus starten oder stoppen.")},
    {"count_games", VOPA_TEXT("phone", "PC-Spiele")},
    {"tab_games", VOPA_TEXT("phone", "🎮 Spiele")},
    {"tab_media", VOPA_TEXT("phone", "🎬 Medien")},
    {"tab_history", VOPA_TEXT("phone", "🕘 Verlauf")},
    {"tab_screen", VOPA_TEXT("phone", "🖥️ PC Bildschirm")},
    {"search", VOPA_TEXT("phone", "Suchen …")},
    {"games_title", VOPA_TEXT("phone", "Deine PC-Spiele")},
    {"games_loading", VOPA_TEXT("phone", "Lade Spiele …")},
    {"apps_title", VOPA_TEXT("phone", "Deine Apps")},
    {"media_title", VOPA_TEXT("phone", "Filme, Videos & Anime")},
    {"screen_title", VOPA_TEXT("phone", "PC Bildschirm & Steuerung")},
    {"history_title", VOPA_TEXT("phone", "Letzte Nutzung")},
    {"nav_games", VOPA_TEXT("phone", "Spiele")},
    {"nav_media", VOPA_TEXT("phone", "Medien")},
    {"nav_history", VOPA_TEXT("phone", "Verlauf")},
    {"pc_connected", VOPA_TEXT("phone", "● PC verbunden")},
    {"pc_retrying", VOPA_TEXT("phone", "○ PC nicht erreichbar – versuche erneut …")},
    {"pc_unreachable", VOPA_TEXT("phone", "PC nicht erreichbar")},
    {"state_running", VOPA_TEXT("phone", "● LÄUFT")},
    {"state_ready", VOPA_TEXT("phone", "● BEREIT")},
    {"start_on_pc", VOPA_TEXT("phone", "▶ Auf PC starten")},
    {"open_on_phone", VOPA_TEXT("phone", "📱 Auf Handy öffnen")},
    {"no_games", VOPA_TEXT("phone", "Keine Spiele gefunden.")},
    {"no_apps", VOPA_TEXT("phone", "Keine Apps gefunden.")},
    {"no_online", VOPA_TEXT("phone", "Noch keine Online-Games.")},
    {"no_media", VOPA_TEXT("phone", "Noch keine Medienseiten gespeichert.")},
    {"no_history", VOPA_TEXT("phone", "Noch kein Verlauf.")},
    {"action_done", VOPA_TEXT("phone", "Ausgeführt")},
    {"action_error", VOPA_TEXT("phone", "Fehler")},
};

// The built-in entries of the phone state.
inline constexpr UiText PORTAL_DESCRIPTION = VOPA_TEXT("phone", "CrazyGames direkt auf dem Handy öffnen.");
inline constexpr UiText MOVIES_AND_SERIES = VOPA_TEXT("phone", "Filme & Serien");
inline constexpr UiText MEDIA_LIBRARY = VOPA_TEXT("phone", "Mediathek");

}  // namespace texts

}  // namespace vopa::phone
