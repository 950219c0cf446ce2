// The trophies page's interface texts (German; the catalogue holds their English forms).
#pragma once

#include <string_view>

namespace vopa::minigames::trophies_texts {

inline constexpr std::string_view TITLE = "Trophäen / Achievements";
inline constexpr std::string_view SUBTITLE = "Lokale Vopa-Hub-Trophäen und optional Steam-Achievements an einem Ort.";
inline constexpr std::string_view LOCAL_HEADING = "Vopa Hub Trophäen";
inline constexpr std::string_view UNLOCKED = "Freigeschaltet";
inline constexpr std::string_view STEAM_HEADING = "Steam Achievements";
inline constexpr std::string_view KEY_HINT =
    "Für Steam-Achievements hinterlege in Einstellungen einen Steam Web API Key und deine SteamID64.";
inline constexpr std::string_view LOAD = "Achievements laden";
inline constexpr std::string_view NO_STEAM_GAMES = "Keine Steam-Spiele erkannt.";
// Message boxes are German in both languages.
inline constexpr std::string_view KEY_MISSING = "Steam API Key und SteamID64 fehlen.";
inline constexpr std::string_view LOAD_FAILED = "Achievements konnten nicht geladen werden.\n\n";
// Status lines; the catalogue's phrases give their English forms.
inline constexpr std::string_view LOADING = "Lade Achievements für";
inline constexpr std::string_view LOADED = "Achievements geladen";

}  // namespace vopa::minigames::trophies_texts
