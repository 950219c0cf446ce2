// The aim trainer's texts. Weapons and target modes are kept (settings, trophy file, sound files) under
// their key names; what the window shows of them is the display name here.
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::minigames::aim_texts {

inline constexpr UiText TITLE = VOPA_TEXT("minigames", "Aim Training");
inline constexpr UiText HEADING = VOPA_TEXT("minigames", "🎯 AIM TRAINING");
inline constexpr UiText WEAPON_LABEL = VOPA_TEXT("minigames", "Waffe");
inline constexpr UiText TARGETS_LABEL = VOPA_TEXT("minigames", "Ziele");
inline constexpr UiText TIME_LABEL = VOPA_TEXT("minigames", "Zeit");
inline constexpr UiText CUSTOM_BUTTON = VOPA_TEXT("minigames", "Eigene");
inline constexpr UiText SOUND_SWITCH = VOPA_TEXT("minigames", "🔊 Ton");
inline constexpr UiText START = VOPA_TEXT("minigames", "START");
inline constexpr UiText RUNNING = VOPA_TEXT("minigames", "LÄUFT …");
inline constexpr UiText AGAIN = VOPA_TEXT("minigames", "NOCHMAL");
inline constexpr UiText HELP = VOPA_TEXT(
    "minigames",
    "Linksklick = Schießen  •  R = Nachladen  •  100/100 schaltet die Trophäe ‚Aim Perfektion‘ frei");
inline constexpr UiText RELOADING = VOPA_TEXT("minigames", "Nachladen …");
inline constexpr UiText FINISHED = VOPA_TEXT("minigames", "TRAINING BEENDET");
inline constexpr UiText AGAIN_HINT =
    VOPA_TEXT("minigames", "Du kannst direkt auf NOCHMAL drücken – jede Runde macht dein Aim sauberer.");

inline constexpr UiText CUSTOM_TITLE = VOPA_TEXT("minigames", "Eigene Waffe");
inline constexpr UiText CUSTOM_MAG = VOPA_TEXT("minigames", "Magazingröße (1–100):");
inline constexpr UiText CUSTOM_DELAY = VOPA_TEXT("minigames", "Feuerpause in ms (30–1000):");
inline constexpr UiText CUSTOM_BONUS = VOPA_TEXT("minigames", "Treffer-Radius Bonus (-10 bis 30):");
inline constexpr UiText CUSTOM_MULT = VOPA_TEXT("minigames", "Score-Multiplikator (0.5–3.0):");

inline constexpr UiText PERFECT =
    VOPA_TEXT("minigames", "🏆 PERFEKT! 100/100 – Trophäe ‚Aim Perfektion‘ freigeschaltet!");
inline constexpr UiText VERY_STRONG =
    VOPA_TEXT("minigames", "🔥 Sehr stark: 90/100. Nur noch ein Punkt bis zur Gratulationszone!");
// %1: the rating.
inline constexpr UiText CONGRATULATIONS =
    VOPA_TEXT("minigames", "🎉 Gratulation! %1/100 – richtig starkes Aim!");
// %1 the rating, %2 the tip (or two, joined by "; ").
inline constexpr UiText KEEP_GOING = VOPA_TEXT("minigames", "💪 Bleib dran! %1/100. Tipp: %2.");
inline constexpr UiText TIP_AIM_CALMER =
    VOPA_TEXT("minigames", "ruhiger zielen und erst schießen, wenn das Fadenkreuz sitzt");
inline constexpr UiText TIP_FEWER_MISSES =
    VOPA_TEXT("minigames", "Fehlschüsse reduzieren – Genauigkeit bringt den größten Score-Schub");
inline constexpr UiText TIP_FASTER =
    VOPA_TEXT("minigames", "Ziele etwas schneller erfassen, ohne hektisch zu werden");
inline constexpr UiText TIP_CONTROLLED =
    VOPA_TEXT("minigames", "weniger Dauerfeuer, dafür kontrollierte Schüsse");
inline constexpr UiText TIP_KEEP_GOING = VOPA_TEXT("minigames", "weiter üben – du bist schon nah an 90");

// The running stats: points, rating, seconds left, hits, shots, accuracy, ammunition, magazine size.
inline constexpr UiText STATS =
    VOPA_TEXT("minigames", "Punkte %1   Score %2/100   Zeit %3   Treffer %4/%5   %6%   Munition %7/%8");
// The end screen: rating, points, accuracy; then hits, shots, highscore, weapon.
inline constexpr UiText RESULT = VOPA_TEXT("minigames", "Score %1/100   •   Punkte %2   •   Genauigkeit %3%");
inline constexpr UiText DETAIL = VOPA_TEXT("minigames", "Treffer %1/%2   •   Highscore %3   •   %4");

// The trophy record keeps these German texts as written; the trophies page shows the translated title.
inline constexpr UiText TROPHY_TITLE = VOPA_TEXT("minigames", "Aim Perfektion");
inline constexpr UiText TROPHY_DESCRIPTION =
    VOPA_TEXT("minigames", "Im Aim Training einen perfekten Score von 100/100 erreicht.");

// Display names of the weapons and target modes by key; an unknown key shows as itself.
struct Name {
    std::string_view key;
    UiText shown;
};
inline constexpr Name NAMES[] = {
    {"Pistole", VOPA_TEXT("minigames", "Pistole")},
    {"SMG", VOPA_TEXT("minigames", "MP")},
    {"Rifle", VOPA_TEXT("minigames", "Gewehr")},
    {"Sniper", VOPA_TEXT("minigames", "Scharfschützengewehr")},
    {"Shotgun", VOPA_TEXT("minigames", "Schrotflinte")},
    {"Custom", VOPA_TEXT("minigames", "Eigene")},
    {"Mix", VOPA_TEXT("minigames", "Gemischt")},
    {"Ballons", VOPA_TEXT("minigames", "Ballons")},
    {"Zielscheiben", VOPA_TEXT("minigames", "Zielscheiben")},
    {"Moving Discs", VOPA_TEXT("minigames", "Bewegte Scheiben")},
};
inline std::string shown_name(std::string_view key) {
    for (const Name& name : NAMES)
        if (name.key == key) return translated(name.shown);
    return std::string(key);
}

}  // namespace vopa::minigames::aim_texts
