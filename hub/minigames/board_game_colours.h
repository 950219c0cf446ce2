// Fixed colours of the board and puzzle games, beside the themeable palette: they belong to the games'
// pieces (mines, Simon's buttons, the colour words), not to the hub's look.
#pragma once

#include <array>
#include <string_view>

namespace vopa::minigames {

// A hit mine, and the "NEIN" button of the colour test.
inline constexpr std::string_view DEEP_RED = "#7f1d1d";
// An opened minefield cell.
inline constexpr std::string_view OPENED_CELL = "#2b2f40";
// Simon's four buttons at rest and lit.
inline constexpr std::array<std::string_view, 4> SIMON_RESTING = {"#b91c1c", "#166534", "#1d4ed8", "#a16207"};
inline constexpr std::array<std::string_view, 4> SIMON_LIT = {"#ef4444", "#22c55e", "#3b82f6", "#f59e0b"};

}  // namespace vopa::minigames
