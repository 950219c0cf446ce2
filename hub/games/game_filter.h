// What the games page shows: the launcher filter with the search query, the count line, and the
// shortened install folder of a card.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hub/games/game.h"

namespace vopa::games {

// The filter button that shows every launcher.
inline constexpr std::string_view ALL_LAUNCHERS = "Alle";
// The filter buttons, left to right (there is none for Xbox; Linux adds its own launchers).
#ifdef _WIN32
inline constexpr std::string_view FILTER_LAUNCHERS[] = {"Alle",   "Steam",    "Epic Games", "Ubisoft Connect",
                                                        "EA app", "Rockstar", "GOG Galaxy", "Battle.net",
                                                        "Manuell"};
#else
inline constexpr std::string_view FILTER_LAUNCHERS[] = {"Alle",   "Steam",    "Epic Games", "Ubisoft Connect",
                                                        "EA app", "Rockstar", "GOG Galaxy", "Battle.net",
                                                        "Heroic", "Lutris",   "Manuell"};
#endif

// The search text of a game: title, launcher, app id and install folder, lower-cased without accents
// and joined by "\n", so a query never matches across two fields.
std::string search_key(const Game& game);

// Positions in `games` of the games to show, in list order: those of the `selected` launcher (every
// launcher for "Alle"), and with a query (trimmed, lower-cased, accents off) those whose title,
// launcher, app id or install folder contains it. `keys` holds search_key() of every game when the caller
// keeps them; empty: the keys are computed here.
std::vector<std::size_t> filter_games(const std::vector<Game>& games, std::string_view selected,
                                      std::string_view query, const std::vector<std::string>& keys = {});

// "1 Spiel", otherwise the count and " Spiele" ("0 Spiele").
std::string count_text(std::size_t count);

// Folders of 90 or more characters are shown as "…" and their last 87 characters.
std::string shorten_folder(std::string_view folder);

}  // namespace vopa::games
