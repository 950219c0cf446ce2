// The texts of the history page, German and English.
#pragma once

#include "hub/foundation/i18n.h"

namespace vopa::sessions::texts {

inline constexpr UiText HISTORY_TITLE{"Verlauf", "History"};
inline constexpr UiText HISTORY_SUBTITLE{
    "Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.",
    "See how long games, apps, mini-games, websites and media were used."};
inline constexpr UiText NO_HISTORY{"Noch kein Verlauf vorhanden.", "No history yet."};
// The total line and an entry without a title read the same in both languages.
inline constexpr std::string_view TOTAL_PREFIX = "Gesamte erfasste Nutzungszeit: ";
inline constexpr std::string_view UNKNOWN_TITLE = "Unbekannt";

}  // namespace vopa::sessions::texts
