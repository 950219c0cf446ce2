// The interface texts of the history page (context "sessions"); the catalogues hold their translations.
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::sessions::texts {

inline constexpr UiText HISTORY_TITLE = VOPA_TEXT("sessions", "Verlauf");
inline constexpr UiText HISTORY_SUBTITLE =
    VOPA_TEXT("sessions", "Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.");
inline constexpr UiText NO_HISTORY = VOPA_TEXT("sessions", "Noch kein Verlauf vorhanden.");
// %1: a duration.
inline constexpr UiText TOTAL = VOPA_TEXT("sessions", "Gesamte erfasste Nutzungszeit: %1");
inline constexpr UiText WEEK = VOPA_TEXT("sessions", "Diese Woche: %1");
// %1: the titles with their durations.
inline constexpr UiText MOST_USED = VOPA_TEXT("sessions", "Am längsten genutzt: %1");
inline constexpr UiText UNKNOWN_TITLE = VOPA_TEXT("sessions", "Unbekannt");

// What a row shows for the German source names the history stores for its entries; every other
// source (a launcher, a player) is shown as stored.
inline std::string source_label(const std::string& stored) {
    if (stored == "Manuell") return translated(VOPA_TEXT("sessions", "Manuell"));
    if (stored == "Film/Serie") return translated(VOPA_TEXT("sessions", "Film/Serie"));
    return stored;
}

// A mini-game's entry keeps the game's German name (so its totals do not split by language); the row
// shows the name the mini-game has in the interface language.
inline std::string title_label(const std::string& stored, std::string_view kind) {
    if (kind != "minigame" || stored.empty()) return stored;
    return translated(UiText{"minigames", stored.c_str()});
}

}  // namespace vopa::sessions::texts
