// The texts of the reflex and action games' windows.
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::minigames::texts {

// Reaction test.
inline constexpr UiText REACTION_TITLE = VOPA_TEXT("minigames", "Reaktionstest");
inline constexpr UiText REACTION_HEADING = VOPA_TEXT("minigames", "REAKTIONSTEST");
inline constexpr UiText REACTION_PROMPT = VOPA_TEXT("minigames", "Klicke auf Start und warte auf GRÜN.");
inline constexpr UiText REACTION_START = VOPA_TEXT("minigames", "START");
inline constexpr UiText REACTION_WAIT = VOPA_TEXT("minigames", "WARTEN …");
inline constexpr UiText REACTION_DONT_CLICK = VOPA_TEXT("minigames", "Noch nicht klicken!");
inline constexpr UiText REACTION_NOW = VOPA_TEXT("minigames", "JETZT!");
inline constexpr UiText REACTION_CLICK = VOPA_TEXT("minigames", "KLICK!");
inline constexpr UiText REACTION_TOO_EARLY = VOPA_TEXT("minigames", "Zu früh! Nochmal versuchen.");
inline constexpr UiText REACTION_VERY_FAST = VOPA_TEXT("minigames", "Sehr schnell!");
inline constexpr UiText REACTION_GOOD = VOPA_TEXT("minigames", "Gut! Versuch es nochmal.");
inline constexpr UiText REACTION_SLOW = VOPA_TEXT("minigames", "Geht so. Versuch es nochmal.");
inline constexpr UiText REACTION_TOO_SLOW = VOPA_TEXT("minigames", "Zu langsam. Versuch es nochmal.");
inline std::string reaction_time(int milliseconds) {
    return translated(VOPA_TEXT("minigames", "%1 ms\nNochmal"), {std::to_string(milliseconds)});
}

// Snake.
inline constexpr UiText SNAKE_TITLE = VOPA_TEXT("minigames", "Vopa Snake");
inline constexpr UiText SNAKE_HEADING = VOPA_TEXT("minigames", "VOPA SNAKE");
inline std::string snake_points(int score) {
    return translated_n(VOPA_TEXT_N("minigames", "Pfeiltasten • Punkte: %n"), score);
}
inline std::string snake_game_over(int score) {
    return translated_n(VOPA_TEXT_N("minigames", "Spiel vorbei • %n Punkte"), score);
}
// A snake that fills the whole field leaves no cell for the food: that game is won.
inline std::string snake_field_full(int score) {
    return translated_n(VOPA_TEXT_N("minigames", "Gewonnen! Das Feld ist voll • %n Punkte"), score);
}

// Catch the Vopa.
inline constexpr UiText CATCH_TITLE = VOPA_TEXT("minigames", "Vopa Fangen");
inline constexpr UiText CATCH_HEADING = VOPA_TEXT("minigames", "VOPA FANGEN");
// The word the player clicks: the hub's name, the same in every language.
inline constexpr std::string_view CATCH_TARGET_WORD = "VOPA";
inline std::string catch_running(int seconds, int score) {
    // Two counts, each with its own plural form.
    return translated_n(VOPA_TEXT_N("minigames", "%n Sekunden"), seconds) + " • " +
           translated_n(VOPA_TEXT_N("minigames", "%n Treffer"), score);
}
inline std::string catch_time_up(int score) {
    return translated_n(VOPA_TEXT_N("minigames", "Zeit! %n Treffer"), score);
}

}  // namespace vopa::minigames::texts
