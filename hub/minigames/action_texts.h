// The texts of the reflex and action games' windows. They stay German in both interface languages.
#pragma once

#include <string>
#include <string_view>

namespace vopa::minigames::texts {

// Reaction test.
inline constexpr std::string_view REACTION_TITLE = "Reaktionstest";
inline constexpr std::string_view REACTION_HEADING = "REAKTIONSTEST";
inline constexpr std::string_view REACTION_PROMPT = "Klicke auf Start und warte auf GRÜN.";
inline constexpr std::string_view REACTION_START = "START";
inline constexpr std::string_view REACTION_WAIT = "WARTEN …";
inline constexpr std::string_view REACTION_DONT_CLICK = "Noch nicht klicken!";
inline constexpr std::string_view REACTION_NOW = "JETZT!";
inline constexpr std::string_view REACTION_CLICK = "KLICK!";
inline constexpr std::string_view REACTION_TOO_EARLY = "Zu früh! Nochmal versuchen.";
inline constexpr std::string_view REACTION_VERY_FAST = "Sehr schnell!";
inline constexpr std::string_view REACTION_GOOD = "Gut! Versuch es nochmal.";
inline std::string reaction_time(int milliseconds) {
    return std::to_string(milliseconds) + " ms\nNochmal";
}

// Snake.
inline constexpr std::string_view SNAKE_TITLE = "Vopa Snake";
inline constexpr std::string_view SNAKE_HEADING = "VOPA SNAKE";
inline std::string snake_points(int score) {
    return "Pfeiltasten • Punkte: " + std::to_string(score);
}
inline std::string snake_game_over(int score) {
    return "Game Over • " + std::to_string(score) + " Punkte • Fenster schließen oder neu öffnen";
}
// A snake that fills the whole field leaves no cell for the food: that game is won.
inline std::string snake_field_full(int score) {
    return "Gewonnen! Das Feld ist voll • " + std::to_string(score) +
           " Punkte • Fenster schließen oder neu öffnen";
}

// Catch the Vopa.
inline constexpr std::string_view CATCH_TITLE = "Vopa Fangen";
inline constexpr std::string_view CATCH_HEADING = "VOPA FANGEN";
inline constexpr std::string_view CATCH_TARGET_WORD = "VOPA";
inline std::string catch_running(int seconds, int score) {
    return std::to_string(seconds) + " Sekunden • " + std::to_string(score) + " Treffer";
}
inline std::string catch_time_up(int score) {
    return "Zeit! " + std::to_string(score) + " Treffer";
}

}  // namespace vopa::minigames::texts
