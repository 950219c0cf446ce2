// The texts of the board and puzzle game windows.
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::minigames::texts {

// Tic Tac Toe.
inline constexpr UiText TIC_TAC_TOE_TITLE = VOPA_TEXT("minigames", "Tic Tac Toe");
inline constexpr UiText TIC_TAC_TOE_HEADING = VOPA_TEXT("minigames", "TIC TAC TOE");
inline constexpr UiText YOU_ARE_X = VOPA_TEXT("minigames", "Du bist X.");
inline constexpr UiText TIC_TAC_TOE_NEW = VOPA_TEXT("minigames", "Neu");
inline constexpr UiText PLAYER_WINS = VOPA_TEXT("minigames", "Du gewinnst!");
inline constexpr UiText COMPUTER_WINS = VOPA_TEXT("minigames", "Computer gewinnt.");
inline constexpr UiText DRAW = VOPA_TEXT("minigames", "Unentschieden.");

// Memory.
inline constexpr UiText MEMORY_TITLE = VOPA_TEXT("minigames", "Memory");
inline constexpr UiText MEMORY_HEADING = VOPA_TEXT("minigames", "MEMORY");
// The pair count 8 is written into the text, as it is in memory_progress below.
inline constexpr UiText MEMORY_PROMPT = VOPA_TEXT("minigames", "Finde alle 8 Paare.");
// A plain string, not a UiText, so the card back is shown the same in every language.
inline constexpr std::string_view CARD_BACK = "?";
inline std::string memory_progress(int pairs, int moves) {
    // moves is the count given to translated_n and fills %n; pairs is passed as text into %1.
    return translated_n(VOPA_TEXT_N("minigames", "%1/8 Paare • %n Züge"), moves, {std::to_string(pairs)});
}
inline std::string memory_done(int moves) {
    return translated_n(VOPA_TEXT_N("minigames", "Geschafft in %n Zügen!"), moves);
}

// Minenfeld.
inline constexpr UiText MINES_TITLE = VOPA_TEXT("minigames", "Minenfeld");
inline constexpr UiText MINES_HEADING = VOPA_TEXT("minigames", "MINENFELD");
// The size, the mine count and the right-click rule are fixed in this text, not taken from the
// game's constants.
inline constexpr UiText MINES_PROMPT = VOPA_TEXT("minigames", "8×8 • 10 Minen • Rechtsklick = Flagge");
// Flag and mine are symbols, not UiText, so they are never translated.
inline constexpr std::string_view FLAG = "⚑";
inline constexpr std::string_view MINE = "●";
inline constexpr UiText MINE_HIT = VOPA_TEXT("minigames", "Boom! Mine getroffen.");
inline constexpr UiText FIELD_CLEARED = VOPA_TEXT("minigames", "Alle sicheren Felder gefunden!");

// 2048.
inline constexpr UiText TILES_TITLE = VOPA_TEXT("minigames", "2048");
inline constexpr UiText TILES_HEADING = VOPA_TEXT("minigames", "2048");
inline std::string tiles_score(int score) {
    // std::to_string writes the score without digit grouping.
    return translated(VOPA_TEXT("minigames", "Pfeiltasten • Score: %1"), {std::to_string(score)});
}

// Simon.
inline constexpr UiText SIMON_TITLE = VOPA_TEXT("minigames", "Simon");
inline constexpr UiText SIMON_HEADING = VOPA_TEXT("minigames", "SIMON");
inline constexpr UiText SIMON_PROMPT = VOPA_TEXT("minigames", "Merke dir die Reihenfolge.");
inline constexpr UiText SIMON_START = VOPA_TEXT("minigames", "Start");
inline constexpr UiText SIMON_RIGHT = VOPA_TEXT("minigames", "Richtig!");
// The level fills %1 of each of the three Simon lines, so the watch, turn and wrong lines report
// the same level number.
inline std::string simon_watch(int level) {
    return translated(VOPA_TEXT("minigames", "Level %1 • anschauen …"), {std::to_string(level)});
}
inline std::string simon_your_turn(int level) {
    return translated(VOPA_TEXT("minigames", "Level %1 • du bist dran"), {std::to_string(level)});
}
inline std::string simon_wrong(int level) {
    return translated(VOPA_TEXT("minigames", "Falsch! Geschafft bis Level %1."), {std::to_string(level)});
}

// Farbblitz.
inline constexpr UiText COLOUR_MATCH_TITLE = VOPA_TEXT("minigames", "Farbblitz");
inline constexpr UiText COLOUR_MATCH_HEADING = VOPA_TEXT("minigames", "FARBBLITZ");
inline constexpr UiText COLOUR_MATCH_QUESTION =
    VOPA_TEXT("minigames", "Stimmt die geschriebene Farbe mit der Schriftfarbe überein?");
inline constexpr UiText YES = VOPA_TEXT("minigames", "JA");
inline constexpr UiText NO = VOPA_TEXT("minigames", "NEIN");
// %1 is the number of right answers and %2 the number of answers given. colour_wrong uses the same
// layout.
inline std::string colour_right(int score, int answers) {
    return translated(VOPA_TEXT("minigames", "Richtig • %1/%2"),
                      {std::to_string(score), std::to_string(answers)});
}
inline std::string colour_wrong(int score, int answers) {
    return translated(VOPA_TEXT("minigames", "Falsch • %1/%2"),
                      {std::to_string(score), std::to_string(answers)});
}

// Mathe Blitz.
inline constexpr UiText MATH_TITLE = VOPA_TEXT("minigames", "Mathe Blitz");
inline constexpr UiText MATH_HEADING = VOPA_TEXT("minigames", "MATHE BLITZ");
inline constexpr UiText TIME_UP = VOPA_TEXT("minigames", "ZEIT!");
inline std::string seconds_left(int seconds) {
    // seconds is both the count given to translated_n and the number shown for %n.
    return translated_n(VOPA_TEXT_N("minigames", "%n Sekunden"), seconds);
}
inline std::string math_score(int score) {
    return translated(VOPA_TEXT("minigames", "Score: %1"), {std::to_string(score)});
}
inline std::string math_right(int score) {
    return translated(VOPA_TEXT("minigames", "Richtig! • Score: %1"), {std::to_string(score)});
}
// expected is the correct result, shown in the parentheses beside the score. It is a long long, so
// the answer shown can be larger than int holds.
inline std::string math_wrong(long long expected, int score) {
    return translated(VOPA_TEXT("minigames", "Falsch (%1) • Score: %2"),
                      {std::to_string(expected), std::to_string(score)});
}
// Shows the plain score after the round, without the right or wrong prefix.
inline std::string final_score(int score) {
    return translated(VOPA_TEXT("minigames", "Endstand: %1"), {std::to_string(score)});
}

}  // namespace vopa::minigames::texts
