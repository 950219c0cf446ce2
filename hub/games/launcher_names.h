// The launcher names used as record values, launcher-map keys and filter labels, and their priority.
#pragma once

#include <array>
#include <string_view>

namespace vopa::games {

inline constexpr std::string_view STEAM = "Steam";
inline constexpr std::string_view EPIC = "Epic Games";
inline constexpr std::string_view UBISOFT = "Ubisoft Connect";
inline constexpr std::string_view EA = "EA app";
inline constexpr std::string_view ROCKSTAR = "Rockstar";
inline constexpr std::string_view GOG = "GOG Galaxy";
inline constexpr std::string_view BATTLE_NET = "Battle.net";
inline constexpr std::string_view XBOX = "Xbox";
// Games from the user's own folders.
inline constexpr std::string_view MANUAL = "Manuell";

// The launchers that detection looks for, in the order of the launcher map.
inline constexpr std::array<std::string_view, 8> DETECTED_LAUNCHERS = {STEAM,    EPIC, UBISOFT,    EA,
                                                                       ROCKSTAR, GOG,  BATTLE_NET, XBOX};

// Which launcher keeps a game that two launchers report: the higher number wins.
constexpr int launcher_priority(std::string_view launcher) {
    if (launcher == STEAM) return 8;
    if (launcher == EPIC) return 7;
    if (launcher == UBISOFT) return 6;
    if (launcher == EA) return 5;
    if (launcher == ROCKSTAR) return 4;
    if (launcher == GOG) return 3;
    if (launcher == BATTLE_NET) return 2;
    if (launcher == MANUAL) return 1;
    return 0;
}

}  // namespace vopa::games
