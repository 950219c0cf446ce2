// What the games page shows: the launcher filter with the search query, the count line, and the
// shortened install folder of a card.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "common/ui_text.h"
#include "hub/foundation/setting.h"
#include "hub/games/game.h"
#include "hub/platform/host_system.h"
#include "hub/sessions/play_stats.h"

namespace vopa::games {

// The filter button that shows every launcher.
inline constexpr std::string_view ALL_LAUNCHERS = "Alle";
// The filter buttons, left to right (there is none for Xbox; Linux adds its own launchers).
inline constexpr std::string_view WINDOWS_FILTER_LAUNCHERS[] = {
    "Alle",     "Steam",      "Epic Games", "Ubisoft Connect", "EA app",
    "Rockstar", "GOG Galaxy", "Battle.net", "Manuell"};
inline constexpr std::string_view LINUX_FILTER_LAUNCHERS[] = {
    "Alle",       "Steam",      "Epic Games", "Ubisoft Connect", "EA app", "Rockstar",
    "GOG Galaxy", "Battle.net", "Heroic",     "Lutris",          "Manuell"};
inline constexpr std::span<const std::string_view> FILTER_LAUNCHERS =
    platform::WINDOWS_HOST ? std::span<const std::string_view>(WINDOWS_FILTER_LAUNCHERS)
                           : std::span<const std::string_view>(LINUX_FILTER_LAUNCHERS);

// The search text of a game: title, launcher, app id and install folder, lower-cased and joined by
// "\n", so a query never matches across two fields; once with the accents taken off (fold_text) and
// once with the umlauts written out (fold_text_spelled).
using SearchKey = SearchText;
SearchKey search_key(const Game& game);

// Positions in `games` of the games to show, in list order: those of the `selected` launcher (every
// launcher for "Alle"), and with a query (trimmed) those whose title, launcher, app id or install
// folder contains it, compared folded the one way or the other ("grune", "gruene" and "grüne" all
// find "Grüne"). `keys` holds search_key() of every game when the caller keeps them; empty: the keys
// are computed here.
std::vector<std::size_t> filter_games(const std::vector<Game>& games, std::string_view selected,
                                      std::string_view query, const std::vector<SearchKey>& keys = {});

// The orders of the list; the choice is stored under GAME_ORDER_SETTING by its key.
enum class GameOrder { name, last_played, play_time, recently_added };
inline constexpr Setting<std::string_view> GAME_ORDER_SETTING{"games_order", ""};
struct GameOrderEntry {
    GameOrder order;
    std::string_view key;
    UiText label;  // the chooser's entry, "Sortierung: %1"
};
inline constexpr GameOrderEntry GAME_ORDERS[] = {
    {GameOrder::name, "name", VOPA_TEXT("games", "Sortierung: Name")},
    {GameOrder::last_played, "last_played", VOPA_TEXT("games", "Sortierung: Zuletzt gespielt")},
    {GameOrder::play_time, "play_time", VOPA_TEXT("games", "Sortierung: Spielzeit")},
    {GameOrder::recently_added, "recently_added", VOPA_TEXT("games", "Sortierung: Zuletzt hinzugefügt")},
};
// The order stored under `key`; the name order for anything else.
GameOrder game_order_from(std::string_view key);
std::string_view game_order_key(GameOrder order);

// How the page shows the games, stored under GAMES_VIEW_SETTING: "list" (anything else) or "grid".
enum class GamesView { list, grid };
inline constexpr Setting<std::string_view> GAMES_VIEW_SETTING{"games_view", ""};
inline GamesView games_view_from(std::string_view key) {
    return key == "grid" ? GamesView::grid : GamesView::list;
}
inline std::string_view games_view_key(GamesView view) {
    return view == GamesView::grid ? "grid" : "list";
}

// The play totals of the game at a position of the list; null when it was never played.
using TotalsOf = std::function<const sessions::PlayTotals*(std::size_t game_index)>;
// Whether the game at one position of the list comes before the one at another by name; the
// interface hands in the active language's collation.
using NameBefore = std::function<bool(std::size_t a, std::size_t b)>;
// Orders the shown positions: the name order is `name_before`'s (the list's own without it); the
// played orders put the most recently or the longest played first and keep games never played after
// them, in name order; the added order puts the games found last first and games whose finding is
// unknown after them, in name order.
using AddedOf = std::function<std::optional<std::time_t>(std::size_t game_index)>;
void order_games(std::vector<std::size_t>& shown, GameOrder order, const TotalsOf& totals_of,
                 const AddedOf& added_of = {}, const NameBefore& name_before = {});

// The card's play line: "3 Std. 12 Min. gespielt  •  zuletzt heute 12:55" ("Noch nie gespielt" when
// the history holds no session), in the interface language.
std::string play_line(const sessions::PlayTotals* totals, std::time_t now);

// Folders of 90 or more characters are shown as "…" and their last 87 characters.
std::string shorten_folder(std::string_view folder);

}  // namespace vopa::games
