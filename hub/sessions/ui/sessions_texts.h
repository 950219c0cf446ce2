// The German interface texts of the history page; the catalogue holds their translations.
#pragma once

#include <string_view>

namespace vopa::sessions::texts {

inline constexpr std::string_view HISTORY_TITLE = "Verlauf";
inline constexpr std::string_view HISTORY_SUBTITLE =
    "Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.";
inline constexpr std::string_view NO_HISTORY = "Noch kein Verlauf vorhanden.";
inline constexpr std::string_view TOTAL_PREFIX = "Gesamte erfasste Nutzungszeit: ";
inline constexpr std::string_view UNKNOWN_TITLE = "Unbekannt";
inline constexpr std::string_view WEEK_PREFIX = "Diese Woche: ";
inline constexpr std::string_view MOST_PLAYED_PREFIX = "Am längsten genutzt: ";

}  // namespace vopa::sessions::texts
