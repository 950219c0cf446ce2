// The clicker's texts.
#pragma once

#include <string>

#include "common/ui_text.h"

namespace vopa::minigames::clicker_texts {

inline constexpr UiText TITLE = VOPA_TEXT("minigames", "Vopa Clicker");
inline constexpr UiText HEADING = VOPA_TEXT("minigames", "VOPA CLICKER");
inline constexpr UiText UPGRADES_HEADING = VOPA_TEXT("minigames", "UPGRADES");
inline constexpr UiText CLICK_BUTTON = VOPA_TEXT("minigames", "🍏  KLICK!");
inline constexpr UiText STARTER_HINT =
    VOPA_TEXT("minigames", "Ab 20 Handklicks: kostenloser Auto-Klicker mit 1 Klick/Sek.");
inline constexpr UiText STARTER_UNLOCKED =
    VOPA_TEXT("minigames", "Auto-Klicker freigeschaltet: +1 Klick/Sek.");
// %1: the trophy's title.
inline constexpr UiText TROPHY_UNLOCKED = VOPA_TEXT("minigames", "Trophäe freigeschaltet: %1");
inline constexpr UiText POPUP_HEADING = VOPA_TEXT("minigames", "TROPHÄE FREIGESCHALTET");
inline constexpr UiText ALL_UNLOCKED = VOPA_TEXT("minigames", "Alle Klicker-Trophäen freigeschaltet!");
// %1 points per second, %2 points per click (formatted numbers).
inline constexpr UiText RATE_LINE = VOPA_TEXT("minigames", "%1 / Sek.   •   +%2 pro Klick");
// %1 the next trophy's title, %2 its counter, %3 its threshold.
inline constexpr UiText NEXT_TROPHY = VOPA_TEXT("minigames", "Nächste Trophäe: %1  •  %2 / %3");
// %1 the upgrade's name, %2 its level, %3 the points per second it adds, %4 its price.
inline constexpr UiText UPGRADE_LINE = VOPA_TEXT("minigames", "%1  Lv.%2\n+%3/Sek.   •   %4 🍏");
// %1 the level, %2 the price.
inline constexpr UiText POWER_LINE = VOPA_TEXT("minigames", "👆 Klickstärke  Lv.%1\n+1 pro Klick   •   %2 🍏");

}  // namespace vopa::minigames::clicker_texts
