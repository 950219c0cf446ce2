// The texts of the board and puzzle game windows. Like every mini-game window they stay German in
// both interface languages.
#pragma once

#include <string>
#include <string_view>

namespace vopa::minigames::texts {

// Tic Tac Toe.
inline constexpr std::string_view TIC_TAC_TOE_TITLE = "Tic Tac Toe";
inline constexpr std::string_view TIC_TAC_TOE_HEADING = "TIC TAC TOE";
inline constexpr std::string_view YOU_ARE_X = "Du bist X.";
inline constexpr std::string_view TIC_TAC_TOE_NEW = "Neu";
inline constexpr std::string_view PLAYER_WINS = "Du gewinnst!";
inline constexpr std::string_view COMPUTER_WINS = "Computer gewinnt.";
inline constexpr std::string_view DRAW = "Unentschieden.";

// Memory.
inline constexpr std::string_view MEMORY_TITLE = "Memory";
inline constexpr std::string_view MEMORY_HEADING = "MEMORY";
inline constexpr std::string_view MEMORY_PROMPT = "Finde alle 8 Paare.";
inline constexpr std::string_view CARD_BACK = "?";
inline std::string memory_progress(int pairs, int moves) {
    return std::to_string(pairs) + "/8 Paare • " + std::to_string(moves) + " Züge";
}
inline std::string memory_done(int moves) {
    return "Geschafft in " + std::to_string(moves) + " Zügen!";
}

// Minenfeld.
inline constexpr std::string_view MINES_TITLE = "Minenfeld";
inline constexpr std::string_view MINES_HEADING = "MINENFELD";
inline constexpr std::string_view MINES_PROMPT = "8×8 • 10 Minen • Rechtsklick = Flagge";
inline constexpr std::string_view FLAG = "⚑";
inline constexpr std::string_view MINE = "●";
inline constexpr std::string_view MINE_HIT = "Boom! Mine getroffen.";
inline constexpr std::string_view FIELD_CLEARED = "Alle sicheren Felder gefunden!";

// 2048.
inline constexpr std::string_view TILES_TITLE = "2048";
inline constexpr std::string_view TILES_HEADING = "2048";
inline std::string tiles_score(int score) {
    return "Pfeiltasten • Score: " + std::to_string(score);
}

// Simon.
inline constexpr std::string_view SIMON_TITLE = "Simon";
inline constexpr std::string_view SIMON_HEADING = "SIMON";
inline constexpr std::string_view SIMON_PROMPT = "Merke dir die Reihenfolge.";
inline constexpr std::string_view SIMON_START = "Start";
inline constexpr std::string_view SIMON_RIGHT = "Richtig!";
inline std::string simon_watch(int level) {
    return "Level " + std::to_string(level) + " • anschauen …";
}
inline std::string simon_your_turn(int level) {
    return "Level " + std::to_string(level) + " • du bist dran";
}
inline std::string simon_wrong(int level) {
    return "Falsch! Geschafft bis Level " + std::to_string(level) + ".";
}

// Farbblitz.
inline constexpr std::string_view COLOUR_MATCH_TITLE = "Farbblitz";
inline constexpr std::string_view COLOUR_MATCH_HEADING = "FARBBLITZ";
inline constexpr std::string_view COLOUR_MATCH_QUESTION =
    "Stimmt die geschriebene Farbe mit der Schriftfarbe überein?";
inline constexpr std::string_view YES = "JA";
inline constexpr std::string_view NO = "NEIN";
inline std::string colour_right(int score, int answers) {
    return "Richtig • " + std::to_string(score) + "/" + std::to_string(answers);
}
inline std::string colour_wrong(int score, int answers) {
    return "Falsch • " + std::to_string(score) + "/" + std::to_string(answers);
}

// Mathe Blitz.
inline constexpr std::string_view MATH_TITLE = "Mathe Blitz";
inline constexpr std::string_view MATH_HEADING = "MATHE BLITZ";
inline constexpr std::string_view TIME_UP = "ZEIT!";
inline std::string seconds_left(int seconds) {
    return std::to_string(seconds) + " Sekunden";
}
inline std::string math_score(int score) {
    return "Score: " + std::to_string(score);
}
inline std::string math_right(int score) {
    return "Richtig! • Score: " + std::to_string(score);
}
inline std::string math_wrong(long long expected, int score) {
    return "Falsch (" + std::to_string(expected) + ") • Score: " + std::to_string(score);
}
inline std::string final_score(int score) {
    return "Endstand: " + std::to_string(score);
}

}  // namespace vopa::minigames::texts
