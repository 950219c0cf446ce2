/*
 * Holds the clicker's persistent state and its economy. read_clicker_state and clicker_state_json
 * map the JSON file onto ClickerState through one field table and carry unknown keys along in
 * extra. ClickerPlay changes that state on presses, ticks and purchases, and marks it dirty for
 * the window to save. It checks the ten local trophies after each gain. LocalTrophies records
 * unlocks in the shared trophy cache, so a trophy unlocks at most once across windows.
 */
#include "hub/minigames/clicker_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/log.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/minigames/clicker_texts.h"

namespace vopa::minigames {

namespace {

constexpr std::int64_t STARTER_CLICKS = 20;
// Caps prices and stored numbers so that converting a double to int64 stays in range.
constexpr double LARGEST = 9.0e18;  // below the largest 64-bit integer

// A stored number's whole part (strings that hold a number count); nothing when it is not one.
std::optional<std::int64_t> whole_number(const Json& value) {
    // Booleans count as 1 or 0, integers pass straight through, and doubles and numeric strings
    // are truncated. For example, "12.9 " gives 12, "12x" gives nothing, and NaN or infinity gives
    // nothing.
    double number = 0;
    if (value.is_boolean()) {
        number = value.get<bool>() ? 1 : 0;
    } else if (value.is_number_integer()) {
        // Unsigned values above LARGEST are cut down to it, so the cast to int64 cannot wrap to a
        // negative.
        return value.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                value.get<std::uint64_t>(), static_cast<std::uint64_t>(LARGEST)))
                                          : value.get<std::int64_t>();
    } else if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        try {
            std::size_t used = 0;
            number = std::stod(text, &used);
            // Trailing whitespace is accepted; any other text left after the number rejects the
            // whole string.
            while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used])))
                ++used;
            if (used != text.size()) return std::nullopt;
        } catch (...) {
            log::info("minigames", "stored clicker number is no number: " + log::current_exception_text());
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number)) return std::nullopt;
    return static_cast<std::int64_t>(std::clamp(std::trunc(number), -LARGEST, LARGEST));
}

// One stored counter: its JSON key, the ClickerState member it fills, and the value used when the
// stored value is not a number.
struct Field {
    const char* key;
    std::int64_t ClickerState::*member;
    std::int64_t fallback;
};

// The one table that both reading and writing walk, so a key added here is read and saved alike.
// "starter" is a bool and is handled outside it.
const std::array<Field, 10>& fields() {
    static const std::array<Field, 10> table = {{
        {"score", &ClickerState::score, 0},
        {"total", &ClickerState::total, 0},
        {"manual", &ClickerState::manual, 0},
        {"cps", &ClickerState::cps, 0},
        {"power", &ClickerState::power, 1},
        {"auto", &ClickerState::autos, 0},
        {"farm", &ClickerState::farm, 0},
        {"factory", &ClickerState::factory, 0},
        {"mega", &ClickerState::mega, 0},
        {"power_lvl", &ClickerState::power_lvl, 0},
    }};
    return table;
}

// Saturates at the int64 maximum instead of wrapping. It assumes b is not negative, and every
// caller here passes 0 or more.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    if (a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    return a + b;
}

}  // namespace

// Any key other than farm, factory and mega, "auto" included, selects autos.
std::int64_t& ClickerState::count_of(std::string_view upgrade_key) {
    if (upgrade_key == "farm") return farm;
    if (upgrade_key == "factory") return factory;
    if (upgrade_key == "mega") return mega;
    return autos;
}

std::int64_t ClickerState::count_of(std::string_view upgrade_key) const {
    // Delegates to the non-const overload and only reads the returned reference, so the state is
    // not changed.
    return const_cast<ClickerState*>(this)->count_of(upgrade_key);
}

ClickerState read_clicker_state(const Json& data) {
    ClickerState state;
    if (!data.is_object()) return state;
    // Keeps every key that is neither in the field table nor "starter", so fields unknown here
    // survive a load and save.
    for (const auto& [key, value] : data.items()) {
        const bool known = key == "starter" || std::any_of(fields().begin(), fields().end(),
                                                           [&](const Field& f) { return key == f.key; });
        if (!known) state.extra[key] = value;
    }
    for (const Field& field : fields()) {
        if (!data.contains(field.key)) continue;
        const auto number = whole_number(data[field.key]);
        // A present but non-numeric value takes the field's fallback; a negative number becomes 0.
        // For example, power "abc" gives 1 and score -5 gives 0.
        state.*field.member = number ? std::max<std::int64_t>(0, *number) : field.fallback;
    }
    // Even a stored power of 0 becomes 1, so a press always earns at least a point.
    state.power = std::max<std::int64_t>(1, state.power);
    if (data.contains("starter")) state.starter = json_truthy(data["starter"]);
    return state;
}

Json clicker_state_json(const ClickerState& state) {
    Json data = Json::object();
    for (const Field& field : fields()) {
        // Emits "starter" just before "auto". extra is written after the fields, so a key of the
        // same name in extra would replace a field.
        if (std::string_view(field.key) == "auto") data["starter"] = state.starter;
        data[field.key] = state.*field.member;
    }
    for (const auto& [key, value] : state.extra.items())
        data[key] = value;
    return data;
}

ClickerState load_clicker_state(DataFolder& folder) {
    return read_clicker_state(folder.load_json(folder.path(CLICKER_FILE), Json::object()));
}

void save_clicker_state(DataFolder& folder, const ClickerState& state) {
    folder.save_json(folder.path(CLICKER_FILE), clicker_state_json(state));
}

std::int64_t upgrade_price(double base, double multiplier, std::int64_t bought) {
    // For example, auto with base 50 and multiplier 1.55 after 2 bought: 50 × 2.4025 = 120.125,
    // which rounds to 120.
    const double price = std::nearbyint(base * std::pow(multiplier, static_cast<double>(bought)));
    // An overflowing or infinite power result gives the LARGEST price instead of an undefined
    // cast.
    if (!std::isfinite(price) || price > LARGEST) return static_cast<std::int64_t>(LARGEST);
    return static_cast<std::int64_t>(price);
}

// Only the first entry counts manual presses; the rest count total points. check_trophies and
// next_trophy walk the table in this order.
const std::array<LocalTrophy, 10> LOCAL_TROPHIES = {{
    {"click_20", 20, true, "🤖", VOPA_TEXT("minigames", "Automatik gestartet"),
     VOPA_TEXT("minigames", "20 Handklicks – der erste Auto-Klicker läuft.")},
    {"click_50", 50, false, "🥉", VOPA_TEXT("minigames", "Nicht schlecht"),
     VOPA_TEXT("minigames", "50 Vopa-Klicks erreicht.")},
    {"click_100", 100, false, "🥉", VOPA_TEXT("minigames", "Warmgeklickt"),
     VOPA_TEXT("minigames", "100 Vopa-Klicks erreicht.")},
    {"click_500", 500, false, "🥈", VOPA_TEXT("minigames", "Klickmaschine"),
     VOPA_TEXT("minigames", "500 Vopa-Klicks erreicht.")},
    {"click_1000", 1000, false, "🥈", VOPA_TEXT("minigames", "Immer noch am Klicken? Na dann!"),
     VOPA_TEXT("minigames", "1.000 Vopa-Klicks erreicht.")},
    {"click_5000", 5000, false, "🥇", VOPA_TEXT("minigames", "Vopa-Fan"),
     VOPA_TEXT("minigames", "5.000 Vopa-Klicks erreicht.")},
    {"click_10000", 10000, false, "🥇", VOPA_TEXT("minigames", "Klickwahnsinn"),
     VOPA_TEXT("minigames", "10.000 Vopa-Klicks erreicht.")},
    {"click_50000", 50000, false, "💎", VOPA_TEXT("minigames", "Höhere Begeisterung"),
     VOPA_TEXT("minigames", "50.000 Vopa-Klicks – jetzt wird es ernst.")},
    {"click_100000", 100000, false, "💎", VOPA_TEXT("minigames", "Unaufhaltsam"),
     VOPA_TEXT("minigames", "100.000 Vopa-Klicks erreicht.")},
    {"click_1000000", 1000000, false, "👑", VOPA_TEXT("minigames", "Vopa-Legende"),
     VOPA_TEXT("minigames", "1.000.000 Vopa-Klicks. Respekt.")},
}};

const LocalTrophy* find_local_trophy(std::string_view id) {
    for (const LocalTrophy& trophy : LOCAL_TROPHIES)
        if (trophy.id == id) return &trophy;
    return nullptr;
}

std::string plain_number(std::int64_t n) {
    return std::to_string(std::max<std::int64_t>(0, n));
}

std::set<std::string> unlocked_local_ids(const Json& cache) {
    std::set<std::string> ids;
    if (!cache.is_object()) return ids;
    const auto local = cache.find(std::string(LOCAL_TROPHIES_KEY));
    // A missing or non-object local section counts as no unlocks, not as an error.
    if (local == cache.end() || !local->is_object()) return ids;
    for (const auto& [id, record] : local->items())
        ids.insert(id);
    return ids;
}

LocalTrophies::LocalTrophies(TrophyCache& cache, std::function<std::string()> now_iso)
    : cache_(cache), now_iso_(std::move(now_iso)), ids_(unlocked_local_ids(cache.load())) {}

// Refuses ids already known to this object and ids not in LOCAL_TROPHIES before touching the file.
bool LocalTrophies::unlock(std::string_view id) {
    if (unlocked(id) || find_local_trophy(id) == nullptr) return false;
    bool fresh = false;
    cache_.update([&](Json& cache) {
        Json& local = object_entry(cache, LOCAL_TROPHIES_KEY);
        // Another window may have unlocked it since this one looked.
        for (const auto& [known, record] : local.items())
            ids_.insert(known);
        // Leaves the record from the other window as it is, with its unlock time, and reports the
        // trophy as not fresh.
        if (local.contains(std::string(id))) return;
        local[std::string(id)] = Json{{"unlocked_at", now_iso_()}, {"id", std::string(id)}};
        fresh = true;
    });
    // Recorded locally either way, so later calls answer from ids_ without reading the file.
    ids_.insert(std::string(id));
    return fresh;
}

ClickerPlay::ClickerPlay(ClickerState state, LocalTrophies& trophies, NumberText number, Events events)
    : state_(std::move(state)), trophies_(trophies), number_(std::move(number)), events_(std::move(events)) {
    // Same grant as in click, for states that reached 20 presses without it: one point per second
    // and the starter flag.
    if (state_.manual >= STARTER_CLICKS && !state_.starter) {
        state_.starter = true;
        state_.cps = saturating_add(state_.cps, 1);
        dirty_ = true;
    }
    // Trophies the loaded counters already meet unlock silently (notify false) rather than popping
    // up at opening.
    check_trophies(false);
}

void ClickerPlay::add_points(std::int64_t n) {
    // Negative amounts become 0. score and total grow by the same amount, so total only grows.
    n = std::max<std::int64_t>(0, n);
    state_.score = saturating_add(state_.score, n);
    state_.total = saturating_add(state_.total, n);
    dirty_ = true;
    check_trophies(true);
}

void ClickerPlay::check_trophies(bool notify) {
    for (const LocalTrophy& trophy : LOCAL_TROPHIES)
        if (trophy.counter(state_) >= trophy.threshold) unlock(trophy, notify);
}

void ClickerPlay::unlock(const LocalTrophy& trophy, bool notify) {
    // LocalTrophies::unlock answers false for a trophy already unlocked, so the events fire once
    // per trophy.
    if (!trophies_.unlock(trophy.id)) return;
    if (events_.unlocked) events_.unlocked(trophy, notify);
    if (events_.status)
        events_.status(translated(clicker_texts::TROPHY_UNLOCKED, {translated(trophy.title)}));
}

void ClickerPlay::click() {
    // Counts the press before adding points, so the trophy check in add_points already sees the
    // new press count.
    state_.manual = saturating_add(state_.manual, 1);
    add_points(state_.power);
    if (state_.manual >= STARTER_CLICKS && !state_.starter) {
        state_.starter = true;
        state_.cps = saturating_add(state_.cps, 1);
        // Entry 0 is click_20. If add_points has just unlocked it, this call returns without
        // events, and only the status line below appears.
        unlock(LOCAL_TROPHIES[0], true);
        if (events_.status) events_.status(translated(clicker_texts::STARTER_UNLOCKED));
    }
}

void ClickerPlay::tick() {
    // A zero rate skips add_points, so the trophies are not checked and the state is not marked
    // dirty.
    if (state_.cps > 0) add_points(state_.cps);
}

std::int64_t ClickerPlay::price_of(std::string_view upgrade_key) const {
    for (const Upgrade& upgrade : UPGRADES)
        if (upgrade.key == upgrade_key)
            return upgrade_price(upgrade.base_price, upgrade.multiplier, state_.count_of(upgrade_key));
    // An unknown key gets the LARGEST price; buy refuses unknown keys before it asks for a price.
    return static_cast<std::int64_t>(LARGEST);
}

std::int64_t ClickerPlay::power_price() const {
    return upgrade_price(POWER_BASE_PRICE, POWER_MULTIPLIER, state_.power_lvl);
}

bool ClickerPlay::buy(std::string_view upgrade_key) {
    const auto upgrade = std::find_if(UPGRADES.begin(), UPGRADES.end(),
                                      [&](const Upgrade& u) { return u.key == upgrade_key; });
    if (upgrade == UPGRADES.end() || !affordable(upgrade_key)) return false;
    // affordable has just checked score against this same price, so the score stays at or above 0.
    state_.score -= price_of(upgrade_key);
    state_.count_of(upgrade_key) += 1;
    state_.cps = saturating_add(state_.cps, upgrade->gain);
    dirty_ = true;
    return true;
}

bool ClickerPlay::buy_power() {
    if (!power_affordable()) return false;
    state_.score -= power_price();
    // power_lvl sets the next price, while power sets the points per press. For example, the price
    // goes 100 at level 0, 180 at level 1, then 324.
    state_.power_lvl += 1;
    state_.power = saturating_add(state_.power, 1);
    dirty_ = true;
    return true;
}

std::string ClickerPlay::score_text() const {
    return number(state_.score);
}

std::string ClickerPlay::rate_line() const {
    return translated(clicker_texts::RATE_LINE, {number(state_.cps), number(state_.power)});
}

const LocalTrophy* ClickerPlay::next_trophy() const {
    for (const LocalTrophy& trophy : LOCAL_TROPHIES)
        if (!trophies_.unlocked(trophy.id)) return &trophy;
    return nullptr;
}

std::string ClickerPlay::next_trophy_line() const {
    const LocalTrophy* next = next_trophy();
    if (next == nullptr) return translated(clicker_texts::ALL_UNLOCKED);
    // The progress shows the trophy's own counter: presses for click_20, total points for the
    // rest.
    return translated(clicker_texts::NEXT_TROPHY,
                      {translated(next->title), number(next->counter(state_)), number(next->threshold)});
}

std::string ClickerPlay::upgrade_text(const Upgrade& upgrade) const {
    return translated(clicker_texts::UPGRADE_LINE,
                      {translated(upgrade.name), std::to_string(state_.count_of(upgrade.key)),
                       number(upgrade.gain), number(price_of(upgrade.key))});
}

std::string ClickerPlay::power_text() const {
    return translated(clicker_texts::POWER_LINE, {std::to_string(state_.power_lvl), number(power_price())});
}

}  // namespace vopa::minigames
