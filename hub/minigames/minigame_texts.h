// The texts of the mini-game windows and the catalogue rows that open them. A game's German title is
// also its key: the row's window and the history entry are found under it in every language.
#pragma once

#include <string>

#include "common/ui_text.h"

namespace vopa::minigames::texts {

// Shown by the timed games until the player's first input starts them.
inline constexpr UiText PRESS_TO_START = VOPA_TEXT("minigames", "Taste oder Klick zum Starten");
// The result screen at the end of a round.
inline constexpr UiText RESULT_HEADING = VOPA_TEXT("minigames", "ERGEBNIS");
inline constexpr UiText PLAY_AGAIN = VOPA_TEXT("minigames", "Nochmal");
inline constexpr UiText NEW_BEST = VOPA_TEXT("minigames", "Neue Bestleistung!");
inline std::string best_result(const std::string& best) {
    return translated(VOPA_TEXT("minigames", "Bestleistung: %1"), {best});
}

// Number guessing game.
inline constexpr UiText GUESS_TITLE = VOPA_TEXT("minigames", "Zahlenjagd");
inline constexpr UiText GUESS_HEADING = VOPA_TEXT("minigames", "ZAHLENJAGD");
inline constexpr UiText GUESS_PROMPT = VOPA_TEXT("minigames", "Errate die Zahl zwischen 1 und 100");
inline constexpr UiText GUESS_BUTTON = VOPA_TEXT("minigames", "Prüfen");
inline constexpr UiText ENTER_NUMBER = VOPA_TEXT("minigames", "Bitte eine Zahl eingeben.");
inline constexpr UiText TOO_SMALL = VOPA_TEXT("minigames", "Zu klein ↑");
inline constexpr UiText TOO_BIG = VOPA_TEXT("minigames", "Zu groß ↓");
inline std::string guessed_in(int tries) {
    return translated_n(VOPA_TEXT_N("minigames", "Richtig! %n Versuche 🎉"), tries);
}

}  // namespace vopa::minigames::texts
