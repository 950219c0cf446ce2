// The clicker's texts. Unlike the other mini-games the clicker follows the interface language, so
// each text is a German and English pair.
#pragma once

#include <string_view>

namespace vopa::minigames::clicker_texts {

struct Pair {
    std::string_view de;
    std::string_view en;

    std::string_view in(bool english) const { return english ? en : de; }
};

inline constexpr std::string_view TITLE = "Vopa Clicker";
inline constexpr std::string_view HEADING = "VOPA CLICKER";
inline constexpr std::string_view UPGRADES_HEADING = "UPGRADES";
inline constexpr Pair CLICK_BUTTON{"🍏  KLICK!", "🍏  CLICK!"};
inline constexpr Pair STARTER_HINT{"Ab 20 Handklicks: kostenloser Auto-Klicker mit 1 Klick/Sek.",
                                   "At 20 manual clicks: free auto clicker with 1 click/sec."};
inline constexpr Pair STARTER_UNLOCKED{"Auto-Klicker freigeschaltet: +1 Klick/Sek.",
                                       "Auto-Klicker freigeschaltet: +1 Klick/Sek."};
inline constexpr Pair TROPHY_UNLOCKED{"Trophäe freigeschaltet: ", "Achievement unlocked: "};
inline constexpr Pair POPUP_HEADING{"TROPHÄE FREIGESCHALTET", "ACHIEVEMENT UNLOCKED"};
inline constexpr Pair PER_SECOND{" / Sek.", " / sec"};
inline constexpr Pair PER_CLICK{" pro Klick", " per click"};
inline constexpr Pair NEXT_TROPHY{"Nächste Trophäe: ", "Next achievement: "};
inline constexpr Pair ALL_UNLOCKED{"Alle Klicker-Trophäen freigeschaltet!", "All clicker achievements unlocked!"};
inline constexpr Pair GAIN_PER_SECOND{"/Sek.", " / sec"};
inline constexpr Pair CLICK_POWER{"👆 Klickstärke", "👆 Click power"};

}  // namespace vopa::minigames::clicker_texts
