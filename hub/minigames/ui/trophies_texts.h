// The trophies page's interface texts.
#pragma once

#include "common/ui_text.h"

namespace vopa::minigames::trophies_texts {

inline constexpr UiText TITLE = VOPA_TEXT("minigames", "Trophäen");
inline constexpr UiText SUBTITLE =
    VOPA_TEXT("minigames", "Lokale Vopa-Hub-Trophäen und optional Steam-Errungenschaften an einem Ort.");
inline constexpr UiText LOCAL_HEADING = VOPA_TEXT("minigames", "Vopa Hub Trophäen");
inline constexpr UiText UNLOCKED = VOPA_TEXT("minigames", "Freigeschaltet");
inline constexpr UiText STEAM_HEADING = VOPA_TEXT("minigames", "Steam-Errungenschaften");
inline constexpr UiText KEY_HINT = VOPA_TEXT("minigames",
                                             "Für Steam-Errungenschaften hinterlege in Einstellungen einen "
                                             "Steam-Web-API-Schlüssel und deine SteamID64.");
inline constexpr UiText LOAD = VOPA_TEXT("minigames", "Errungenschaften laden");
inline constexpr UiText NO_STEAM_GAMES = VOPA_TEXT("minigames", "Keine Steam-Spiele erkannt.");
inline constexpr UiText KEY_MISSING = VOPA_TEXT("minigames", "Steam-API-Schlüssel und SteamID64 fehlen.");
// %1: the reason, free of the key.
inline constexpr UiText LOAD_FAILED =
    VOPA_TEXT("minigames", "Errungenschaften konnten nicht geladen werden.\n\n%1");
// %1: the game's title.
inline constexpr UiText LOADING = VOPA_TEXT("minigames", "Lade Errungenschaften für %1 …");
inline constexpr UiText LOADED = VOPA_TEXT("minigames", "Errungenschaften geladen");
// %1: the game's title, %2 the achieved ones, %3 all.
inline constexpr UiText ACHIEVED_HEADER = VOPA_TEXT("minigames", "%1: %2/%3 freigeschaltet");
// The aim trainer's trophy row: %1 the score, %2 the points, %3 the weapon, %4 the accuracy.
inline constexpr UiText AIM_RECORD =
    VOPA_TEXT("minigames", "Score %1/100  •  Punkte %2  •  %3  •  %4% Genauigkeit");

}  // namespace vopa::minigames::trophies_texts
