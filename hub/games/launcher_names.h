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
// The Linux launchers: Heroic (Epic, GOG and Amazon games) and Lutris.
inline constexpr std::string_view HEROIC = "Heroic";
inline constexpr std::string_view LUTRIS = "Lutris";
// Games from the user's own folders.
inline constexpr std::string_view MANUAL = "Manuell";

// The launchers that detection looks for everywhere, in the order of the launcher map. A system's own
// launchers (Linux: Heroic, Lutris) follow them in the map when they are found.
inline constexpr std::array<std::string_view, 8> DETECTED_LAUNCHERS = {STEAM,    EPIC, UBISOFT,    EA,
                                                                       ROCKSTAR, GOG,  BATTLE_NET, XBOX};

// Which launcher keeps a game that two launchers report: the higher number wins.
constexpr int launcher_priority(std::string_view launcher) {
    if (launcher == STEAM) return 10;
    if (launcher == EPIC) return 9;
    if (launcher == UBISOFT) return 8;
    if (launcher == EA) return 7;
    if (launcher == ROCKSTAR) return 6;
    if (launcher == GOG) return 5;
    if (launcher == BATTLE_NET) return 4;
    // A launcher's game beats the same folder reached through the user's own folders.
    if (launcher == HEROIC) return 3;
    if (launcher == LUTRIS) return 2;
    if (launcher == MANUAL) return 1;
    return 0;
}

}  // namespace vopa::games
