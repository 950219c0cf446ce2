// "Vopa Clicker": the persistent state, its economy (points, automatic clickers, click power, prices)
// and the ten local trophies unlocked at fixed click counts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "common/json.h"
#include "common/ui_text.h"
#include "hub/minigames/trophy_cache.h"

namespace vopa::minigames {

// What "clicker_state.json" holds. Keys the file has beyond these are carried along in `extra`.
struct ClickerState {
    std::int64_t score = 0;   // spendable points
    std::int64_t total = 0;   // every point ever earned; never decreases
    std::int64_t manual = 0;  // presses of the click button
    std::int64_t cps = 0;     // points per second
    std::int64_t power = 1;   // points per press
    bool starter = false;     // the free first auto-clicker was granted
    std::int64_t autos = 0;
    std::int64_t farm = 0;
    std::int64_t factory = 0;
    std::int64_t mega = 0;
    std::int64_t power_lvl = 0;
    Json extra = Json::object();

    std::int64_t& count_of(std::string_view upgrade_key);
    std::int64_t count_of(std::string_view upgrade_key) const;
};

// Lays `data` over the defaults: numbers lose their fraction, negatives become 0, what is not a
// number takes the default, `power` is at least 1. Anything but an object gives the defaults.
ClickerState read_clicker_state(const Json& data);
Json clicker_state_json(const ClickerState& state);

// "clicker_state.json" of the data folder: read leniently (a file that is not JSON is set aside and
// the game starts from the defaults) and written whole through a temporary file and a rename, so a
// write cut off at any point leaves the previous state.
ClickerState load_clicker_state(DataFolder& folder);
void save_clicker_state(DataFolder& folder, const ClickerState& state);

struct Upgrade {
    std::string_view key;
    UiText name;
    double base_price;
    double multiplier;
    std::int64_t gain;  // points per second each unit adds
};

inline constexpr std::array<Upgrade, 4> UPGRADES = {{
    {"auto", VOPA_TEXT("minigames", "🤖 Auto-Klicker"), 50, 1.55, 1},
    {"farm", VOPA_TEXT("minigames", "🌱 Vopa-Farm"), 500, 1.65, 5},
    {"factory", VOPA_TEXT("minigames", "🏭 Vopa-Fabrik"), 5000, 1.75, 25},
    {"mega", VOPA_TEXT("minigames", "🚀 Mega-Klicker"), 50000, 1.85, 250},
}};
inline constexpr double POWER_BASE_PRICE = 100;
inline constexpr double POWER_MULTIPLIER = 1.8;

// base × multiplier ^ bought, to the nearest whole number with halves to the even neighbour.
std::int64_t upgrade_price(double base, double multiplier, std::int64_t bought);

struct LocalTrophy {
    std::string_view id;
    std::int64_t threshold;
    bool counts_manual;  // counts presses; otherwise every point earned
    std::string_view icon;
    UiText title;
    UiText description;

    std::int64_t counter(const ClickerState& state) const { return counts_manual ? state.manual : state.total; }
};

// In this order: the trophies page's order and the order in which the next trophy is found.
extern const std::array<LocalTrophy, 10> LOCAL_TROPHIES;
const LocalTrophy* find_local_trophy(std::string_view id);

// How the clicker writes its numbers; the window gives the interface language's digit grouping.
using NumberText = std::function<std::string(std::int64_t)>;
// Whole numbers without grouping; negatives show as 0. What ClickerPlay writes without a NumberText.
std::string plain_number(std::int64_t n);

// The unlocked clicker trophies of the trophy file. Nothing ever locks a trophy again.
class LocalTrophies {
  public:
    // `now_iso` gives the unlock time.
    LocalTrophies(TrophyCache& cache, std::function<std::string()> now_iso);

    bool unlocked(std::string_view id) const { return ids_.count(std::string(id)) > 0; }
    const std::set<std::string>& ids() const { return ids_; }
    // Stores {unlocked_at, id} under the id and writes the file; true when it was newly unlocked.
    // Ids not in the table are refused.
    bool unlock(std::string_view id);

  private:
    TrophyCache& cache_;
    std::function<std::string()> now_iso_;
    std::set<std::string> ids_;
};

// The ids unlocked in a trophy file's object.
std::set<std::string> unlocked_local_ids(const Json& cache);

// One open clicker: the state read at opening and what presses, ticks and purchases do to it.
class ClickerPlay {
  public:
    struct Events {
        // A trophy was newly unlocked; `notify`: with its popup.
        std::function<void(const LocalTrophy& trophy, bool notify)> unlocked;
        std::function<void(const std::string& text)> status;
    };

    // Repairs older states (20 presses without the free auto-clicker) and unlocks, without popups,
    // what the stored counters already reach.
    ClickerPlay(ClickerState state, LocalTrophies& trophies, NumberText number, Events events);

    void click();
    // The one-second step: `cps` points.
    void tick();
    // False when the score does not reach the price.
    bool buy(std::string_view upgrade_key);
    bool buy_power();

    std::int64_t price_of(std::string_view upgrade_key) const;
    std::int64_t power_price() const;
    bool affordable(std::string_view upgrade_key) const { return state_.score >= price_of(upgrade_key); }
    bool power_affordable() const { return state_.score >= power_price(); }

    const ClickerState& state() const { return state_; }
    bool dirty() const { return dirty_; }
    void saved() { dirty_ = false; }

    // What the window shows.
    std::string score_text() const;
    std::string rate_line() const;
    std::string next_trophy_line() const;
    const LocalTrophy* next_trophy() const;
    std::string upgrade_text(const Upgrade& upgrade) const;
    std::string power_text() const;

  private:
    void add_points(std::int64_t n);
    void check_trophies(bool notify);
    void unlock(const LocalTrophy& trophy, bool notify);
    std::string number(std::int64_t n) const { return number_ ? number_(n) : plain_number(n); }

    ClickerState state_;
    LocalTrophies& trophies_;
    NumberText number_;
    Events events_;
    bool dirty_ = false;
};

}  // namespace vopa::minigames
