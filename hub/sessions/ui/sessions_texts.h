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

}  // namespace vopa::sessions::texts
