// The texts of the mini-game windows. They stay German in both interface languages.
#pragma once

#include <string>
#include <string_view>

namespace vopa::minigames::texts {

// Number guessing game.
inline constexpr std::string_view GUESS_TITLE = "Zahlenjagd";
inline constexpr std::string_view GUESS_HEADING = "ZAHLENJAGD";
inline constexpr std::string_view GUESS_PROMPT = "Errate die Zahl zwischen 1 und 100";
inline constexpr std::string_view GUESS_BUTTON = "Prüfen";
inline constexpr std::string_view ENTER_NUMBER = "Bitte eine Zahl eingeben.";
inline constexpr std::string_view TOO_SMALL = "Zu klein ↑";
inline constexpr std::string_view TOO_BIG = "Zu groß ↓";
inline std::string guessed_in(int tries) {
    return "Richtig! " + std::to_string(tries) + " Versuche 🎉";
}

}  // namespace vopa::minigames::texts
