// The aim trainer's texts (German in both interface languages, like every mini-game window).
#pragma once

#include <string_view>

namespace vopa::minigames::aim_texts {

inline constexpr std::string_view TITLE = "Aim Training";
inline constexpr std::string_view HEADING = "🎯 AIM TRAINING";
inline constexpr std::string_view WEAPON_LABEL = "Waffe";
inline constexpr std::string_view TARGETS_LABEL = "Ziele";
inline constexpr std::string_view TIME_LABEL = "Zeit";
inline constexpr std::string_view CUSTOM_BUTTON = "Custom";
inline constexpr std::string_view SOUND_SWITCH = "🔊 Sound";
inline constexpr std::string_view START = "START";
inline constexpr std::string_view RUNNING = "LÄUFT …";
inline constexpr std::string_view AGAIN = "NOCHMAL";
inline constexpr std::string_view HELP =
    "Linksklick = Schießen  •  R = Nachladen  •  100/100 schaltet die Trophäe ‚Aim Perfektion‘ frei";
inline constexpr std::string_view RELOADING = "Nachladen …";
inline constexpr std::string_view FINISHED = "TRAINING BEENDET";
inline constexpr std::string_view TRY_AGAIN =
    "Du kannst direkt auf NOCHMAL drücken – jede Runde macht dein Aim sauberer.";

inline constexpr std::string_view CUSTOM_TITLE = "Custom Waffe";
inline constexpr std::string_view CUSTOM_MAG = "Magazingröße (1–100):";
inline constexpr std::string_view CUSTOM_DELAY = "Feuerpause in ms (30–1000):";
inline constexpr std::string_view CUSTOM_BONUS = "Treffer-Radius Bonus (-10 bis 30):";
inline constexpr std::string_view CUSTOM_MULT = "Score-Multiplikator (0.5–3.0):";

inline constexpr std::string_view PERFECT = "🏆 PERFEKT! 100/100 – Trophäe ‚Aim Perfektion‘ freigeschaltet!";
inline constexpr std::string_view VERY_STRONG = "🔥 Sehr stark: 90/100. Nur noch ein Punkt bis zur Gratulationszone!";
inline constexpr std::string_view TIP_AIM_CALMER = "ruhiger zielen und erst schießen, wenn das Fadenkreuz sitzt";
inline constexpr std::string_view TIP_FEWER_MISSES =
    "Fehlschüsse reduzieren – Genauigkeit bringt den größten Score-Schub";
inline constexpr std::string_view TIP_FASTER = "Ziele etwas schneller erfassen, ohne hektisch zu werden";
inline constexpr std::string_view TIP_CONTROLLED = "weniger Dauerfeuer, dafür kontrollierte Schüsse";
inline constexpr std::string_view TIP_KEEP_GOING = "weiter üben – du bist schon nah an 90";

inline constexpr std::string_view TROPHY_TITLE = "Aim Perfektion";
inline constexpr std::string_view TROPHY_DESCRIPTION = "Im Aim Training einen perfekten Score von 100/100 erreicht.";

}  // namespace vopa::minigames::aim_texts
