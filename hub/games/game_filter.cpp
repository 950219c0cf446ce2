// What the games page shows.
#include "hub/games/game_filter.h"

#include <algorithm>

#include "common/text.h"
#include "hub/foundation/time_format.h"
#include "hub/games/games_texts.h"

namespace vopa::games {

SearchKey search_key(const Game& game) {
    // Fields are joined by "\n" before folding; only search_matches decides how the folded query
    // is compared against this key.
    return search_text(game.title + "\n" + game.launcher + "\n" + game.app_id + "\n" + game.install_dir);
}

std::vector<std::size_t> filter_games(const std::vector<Game>& games, std::string_view selected,
                                      std::string_view query, const std::vector<SearchKey>& keys) {
    // Only the ends of the query are trimmed; a query that folds to nothing skips the text test,
    // so every game of the selected launcher is shown.
    const SearchText wanted = search_text(trim(query));
    const bool all = selected == ALL_LAUNCHERS;
    // Keys are used only when there is one per game; any other size, including the empty default,
    // makes the loop build each key into `key` as it goes.
    const bool use_keys = keys.size() == games.size();
    std::vector<std::size_t> shown;
    shown.reserve(games.size());
    SearchKey key;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!all && games[i].launcher != selected) continue;
        if (!wanted.folded.empty() && !search_matches(use_keys ? keys[i] : (key = search_key(games[i])), wanted))
            continue;
        shown.push_back(i);
    }
    return shown;
}

std::string shorten_folder(std::string_view folder) {
    const std::size_t length = utf8_length(folder);
    // A folder of 100 code points skips its first 13 and returns "…" plus the last 87; below 90 it
    // comes back unchanged.
    if (length < 90) return std::string(folder);
    // Skip the first (length - 87) code points.
    std::size_t skip = length - 87;
    std::size_t at = 0;
    // Each pass steps over one lead byte and then its UTF-8 continuation bytes (10xxxxxx), so the
    // cut never lands inside a character.
    while (skip > 0 && at < folder.size()) {
        ++at;
        while (at < folder.size() && (static_cast<unsigned char>(folder[at]) & 0xC0) == 0x80)
            ++at;
        --skip;
    }
    return "…" + std::string(folder.substr(at));
}

GameOrder game_order_from(std::string_view key) {
    for (const GameOrderEntry& entry : GAME_ORDERS) {
        if (entry.key == key) return entry.order;
    }
    // Any unknown key, including the empty default stored under GAME_ORDER_SETTING, gives the name
    // order.
    return GameOrder::name;
}

std::string_view game_order_key(GameOrder order) {
    for (const GameOrderEntry& entry : GAME_ORDERS) {
        if (entry.order == order) return entry.key;
    }
    return GAME_ORDERS[0].key;
}

void order_games(std::vector<std::size_t>& shown, GameOrder order, const TotalsOf& totals_of,
                 const AddedOf& added_of, const NameBefore& name_before) {
    // Sorting by name first, then stably by key, leaves equal keys and all unkeyed games in name
    // order.
    if (name_before) std::stable_sort(shown.begin(), shown.end(), name_before);
    if (order == GameOrder::name) return;
    // Each game's key is looked up once; games without one (never played, finding unknown) go last.
    struct Keyed {
        std::size_t index;
        const sessions::PlayTotals* totals;
        std::optional<std::time_t> added;
        // For the added order only `added` is set and for the played orders only `totals`, so this
        // tests just the chosen order's field.
        bool keyed() const { return added.has_value() || (totals != nullptr && totals->sessions > 0); }
    };
    std::vector<Keyed> keyed;
    keyed.reserve(shown.size());
    for (std::size_t index : shown) {
        if (order == GameOrder::recently_added) {
            keyed.push_back({index, nullptr, added_of ? added_of(index) : std::nullopt});
        } else {
            keyed.push_back({index, totals_of(index), std::nullopt});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [order](const Keyed& a, const Keyed& b) {
        // Keyed games come first; two unkeyed games compare equal and keep their name order.
        if (a.keyed() != b.keyed()) return a.keyed();
        if (!a.keyed()) return false;
        if (order == GameOrder::recently_added) return *a.added > *b.added;
        if (order == GameOrder::last_played) return a.totals->last_played > b.totals->last_played;
        return a.totals->seconds > b.totals->seconds;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) shown[i] = keyed[i].index;
}

std::string play_line(const sessions::PlayTotals* totals, std::time_t now) {
    // A null total and one with zero sessions both read as never played; without a last-played
    // time only the duration is shown.
    if (totals == nullptr || totals->sessions == 0) return translated(texts::NEVER_PLAYED);
    const std::string played = fmt_duration(static_cast<double>(totals->seconds));
    if (totals->last_played.empty()) return translated(texts::PLAYED, {played});
    return translated(texts::PLAYED_LAST, {played, fmt_when(totals->last_played, now)});
}

}  // namespace vopa::games
