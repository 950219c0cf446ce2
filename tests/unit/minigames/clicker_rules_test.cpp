/*
 * Tests the clicker's rules without any window: upgrade prices, lenient reading and writing of the
 * stored state, trophies unlocked at totals, purchases, and the trophy file shared between
 * readers. ClickerFixture gives each test a temporary data folder, a trophy cache over it and a
 * LocalTrophies with a fixed timestamp. Its open builds a ClickerPlay whose callbacks record every
 * unlocked trophy and the latest status text. Unlocks go through the cache into the trophy file on
 * disk, and trophy_file reads that file back for checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/minigames/clicker_rules.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/temp_dir.h"

namespace vopa::minigames {
namespace {

// Members are built in declaration order, so the folder exists as an object before the cache and
// the trophies are built over it; the constructor then creates the folder on disk.
struct ClickerFixture : ::testing::Test {
    ClickerFixture() { folder.ensure_exists(); }

    // A clicker opened over `state`, remembering popups and status texts.
    ClickerPlay open(ClickerState state = {}, NumberText number = {}) {
        // A popup entry is the trophy id, plus "+popup" only when the unlock asks for a
        // notification, so tests can tell silent unlocks from announced ones.
        return ClickerPlay(std::move(state), trophies, std::move(number),
                           {.unlocked =
                                [this](const LocalTrophy& t, bool notify) {
                                    popups.push_back(std::string(t.id) + (notify ? "+popup" : ""));
                                },
                            .status = [this](const std::string& text) { status = text; }});
    }
    Json trophy_file() { return load_json(folder.path(TROPHY_FILE), Json()); }

    test::TempDir temp;
    platform::FakeSecretProtector secrets;
    DataFolder folder{temp / "VopaGameHub", secrets};
    TrophyCache cache{folder};
    // This fixed time is what every unlock in these tests writes as unlocked_at.
    LocalTrophies trophies{cache, [] { return std::string("2026-01-02T03:04:05+01:00"); }};
    std::vector<std::string> popups;
    std::string status;
};

// Each price is base times multiplier to the power of the number bought, with exact halves rounded
// to the even neighbour: 50 × 1.55 = 77.5 gives 78, and 5000 × 1.75² = 15312.5 gives 15312.
TEST(ClickerPrices, FollowTheTablesWithHalvesToTheEvenNeighbour) {
    struct Row {
        double base, multiplier;
        std::vector<std::int64_t> prices;
    };
    const std::vector<Row> rows = {
        {50, 1.55, {50, 78, 120, 186, 289}},
        {500, 1.65, {500, 825, 1361, 2246, 3706}},
        {5000, 1.75, {5000, 8750, 15312, 26797, 46895}},  // 15312.5 → 15312
        {50000, 1.85, {50000, 92500, 171125, 316581, 585675}},
        {POWER_BASE_PRICE, POWER_MULTIPLIER, {100, 180, 324, 583, 1050}},
    };
    for (const Row& row : rows)
        for (std::size_t bought = 0; bought < row.prices.size(); ++bought)
            EXPECT_EQ(upgrade_price(row.base, row.multiplier, static_cast<std::int64_t>(bought)), row.prices[bought])
                << row.base << " after " << bought;
    // UPGRADES is matched to the rows by index, so the upgrade table's order must follow these
    // rows.
    for (std::size_t i = 0; i < UPGRADES.size(); ++i)
        EXPECT_EQ(UPGRADES[i].base_price, rows[i].base);
}

// Bad values fall back rather than fail: -5 becomes 0, 3.9 is cut to 3, a power of 0 is raised to
// 1, the numeric string "12" is read as 12, "viele" and null become 0, and 1 is read as true. The
// unknown key "theme" survives into the written JSON.
TEST(ClickerState, ReadsLenientlyAndKeepsUnknownKeys) {
    const ClickerState state = read_clicker_state(
        Json{{"score", -5}, {"cps", 3.9}, {"power", 0}, {"manual", "12"}, {"farm", "viele"}, {"total", nullptr},
             {"starter", 1}, {"theme", "dark"}});
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.cps, 3);
    EXPECT_EQ(state.power, 1);
    EXPECT_EQ(state.manual, 12);
    EXPECT_EQ(state.farm, 0);
    EXPECT_EQ(state.total, 0);
    EXPECT_TRUE(state.starter);
    const Json written = clicker_state_json(state);
    EXPECT_EQ(written["theme"], "dark");
    EXPECT_EQ(written["power"], 1);
    // A document that is not an object still yields the defaults, with power 1.
    EXPECT_EQ(read_clicker_state(Json::array()).power, 1);
    std::vector<std::string> keys;
    const Json defaults = clicker_state_json(ClickerState{});
    for (const auto& [key, value] : defaults.items())
        keys.push_back(key);
    // Default output keys come in this fixed order; the count of auto-clickers is written under
    // "auto".
    EXPECT_EQ(keys, (std::vector<std::string>{"score", "total", "manual", "cps", "power", "starter", "auto", "farm",
                                              "factory", "mega", "power_lvl"}));
}

TEST(ClickerNumbers, PlainNumbersShowNegativesAsZero) {
    EXPECT_EQ(plain_number(1234567), "1234567");
    EXPECT_EQ(plain_number(-4), "0");
}

// Nineteen presses stay silent; the twentieth unlocks click_20 with a popup and grants the free
// auto-clicker. From total 20, one tick gives 21 and 28 more give 49, so the next tick reaches 50
// and unlocks click_50.
TEST_F(ClickerFixture, TheTwentiethPressGrantsTheFreeAutoClickerWithOnePopup) {
    ClickerPlay play = open();
    for (int i = 0; i < 19; ++i)
        play.click();
    EXPECT_TRUE(popups.empty());
    play.click();
    EXPECT_EQ(popups, (std::vector<std::string>{"click_20+popup"}));
    EXPECT_EQ(play.state().cps, 1);
    EXPECT_TRUE(play.state().starter);
    EXPECT_EQ(status, "Auto-Klicker freigeschaltet: +1 Klick/Sek.");
    EXPECT_EQ(play.state().total, 20);  // 20 points reach no other trophy
    const std::int64_t before = play.state().score;
    play.tick();
    EXPECT_EQ(play.state().score, before + 1);

    for (int i = 0; i < 28; ++i)
        play.tick();
    EXPECT_EQ(play.state().total, 49);
    play.tick();
    EXPECT_EQ(popups.back(), "click_50+popup");
    EXPECT_EQ(status, "Trophäe freigeschaltet: Nicht schlecht");

    const Json file = trophy_file();
    // Local trophies sit under "__vopa_local__", each storing its id and the fixture's timestamp.
    EXPECT_EQ(file["__vopa_local__"]["click_20"],
              (Json{{"unlocked_at", "2026-01-02T03:04:05+01:00"}, {"id", "click_20"}}));
    EXPECT_TRUE(file["__vopa_local__"].contains("click_50"));
}

// Every row opens a fresh ClickerPlay over the given total, and opening unlocks every trophy that
// total has reached. The trophies object lives on across rows, so each row's popups hold only the
// trophies newly reached since the previous row, and the last of them is the highest.
TEST_F(ClickerFixture, TrophiesUnlockAtTheirThresholdsInTableOrder) {
    struct Row {
        std::int64_t total;
        std::string_view newest;
        std::string next_line;
    };
    const std::vector<Row> rows = {
        {99, "click_50", "Nächste Trophäe: Warmgeklickt  •  99 / 100"},
        {100, "click_100", "Nächste Trophäe: Klickmaschine  •  100 / 500"},
        {4999, "click_1000", "Nächste Trophäe: Vopa-Fan  •  4999 / 5000"},
        {50000, "click_50000", "Nächste Trophäe: Unaufhaltsam  •  50000 / 100000"},
        {1000000, "click_1000000", "Alle Klicker-Trophäen freigeschaltet!"},
    };
    // With manual 20 and starter already set, opening grants no free auto-clicker, so the rows
    // differ only in their totals.
    ClickerState state;
    state.manual = 20;
    state.starter = true;
    for (const Row& row : rows) {
        state.total = row.total;
        popups.clear();
        ClickerPlay play = open(state);
        ASSERT_FALSE(popups.empty()) << row.total;
        EXPECT_EQ(popups.back(), std::string(row.newest));  // without popups when opening
        // The next trophy line shows the current total against the next threshold, or a closing
        // line once all are unlocked.
        EXPECT_EQ(play.next_trophy_line(), row.next_line);
    }
}

// A state with 25 presses but no starter flag gets starter and cps 1 on opening and a silent
// click_20 unlock. dirty is set because the state changed without any press.
TEST_F(ClickerFixture, AnOlderStateGetsItsFreeAutoClickerWithoutAPopup) {
    ClickerState state;
    state.manual = 25;
    state.total = 25;
    ClickerPlay play = open(state);
    EXPECT_TRUE(play.state().starter);
    EXPECT_EQ(play.state().cps, 1);
    EXPECT_EQ(popups, (std::vector<std::string>{"click_20"}));
    EXPECT_EQ(status, "Trophäe freigeschaltet: Automatik gestartet");
    EXPECT_TRUE(play.dirty());
}

// With score 200, buying auto at 50 and then at 78 leaves 72, too little for the next auto at 120
// or for power at 100. cps goes from 1 to 3, while total stays at 200.
TEST_F(ClickerFixture, PurchasesSpendScoreButNeverTotal) {
    ClickerState state;
    state.score = 200;
    state.total = 200;
    state.manual = 20;
    state.starter = true;
    state.cps = 1;
    ClickerPlay play = open(state);
    EXPECT_TRUE(play.affordable("auto"));
    EXPECT_FALSE(play.affordable("farm"));
    EXPECT_TRUE(play.buy("auto"));   // 50
    EXPECT_TRUE(play.buy("auto"));   // 78
    EXPECT_FALSE(play.buy("auto"));  // 120 > 72
    EXPECT_FALSE(play.buy_power());  // 100 > 72
    EXPECT_EQ(play.state().score, 72);
    EXPECT_EQ(play.state().total, 200);
    EXPECT_EQ(play.state().autos, 2);
    EXPECT_EQ(play.state().cps, 3);
    EXPECT_EQ(play.upgrade_text(UPGRADES[0]), "🤖 Auto-Klicker  Lv.2\n+1/Sek.   •   120 🍏");
    EXPECT_EQ(play.rate_line(), "3 / Sek.   •   +1 pro Klick");

    // From score 100, power costs 100 and goes to 2, so a press then adds 2 to the score of 0. The
    // number function formats prices and rates, but level counts are written plainly.
    ClickerState rich;
    rich.score = 100;
    // The window's number format writes every amount; levels stay plain counts.
    ClickerPlay grouped = open(rich, [](std::int64_t n) { return "<" + std::to_string(n) + ">"; });
    EXPECT_TRUE(grouped.buy_power());
    EXPECT_EQ(grouped.state().power, 2);
    EXPECT_EQ(grouped.power_text(), "👆 Klickstärke  Lv.1\n+1 pro Klick   •   <180> 🍏");
    EXPECT_EQ(grouped.upgrade_text(UPGRADES[3]), "🚀 Mega-Klicker  Lv.0\n+<250>/Sek.   •   <50000> 🍏");
    grouped.click();
    EXPECT_EQ(grouped.state().score, 2);
    EXPECT_EQ(grouped.rate_line(), "<0> / Sek.   •   +<2> pro Klick");
}

// Two readers over one cache see each other's unlocks: a second unlock of the same id returns
// false, as does an unknown id. A non-local key written through the cache survives later unlocks.
TEST_F(ClickerFixture, UnlockedTrophiesStayAndAreSharedBetweenReaders) {
    LocalTrophies other(cache, [] { return std::string("later"); });
    EXPECT_TRUE(other.unlock("click_100"));
    EXPECT_FALSE(trophies.unlock("click_100")) << "another reader's unlock counts";
    EXPECT_FALSE(trophies.unlock("no_such_trophy"));
    cache.update([](Json& file) { file["123"] = Json{{"fetched_at", "x"}}; });
    EXPECT_TRUE(trophies.unlock("click_500"));
    const Json file = trophy_file();
    EXPECT_EQ(file["__vopa_local__"]["click_100"]["unlocked_at"], "later");
    EXPECT_TRUE(file.contains("123")) << "the Steam lists stay";
}

// A file that cannot be parsed is moved aside, recorded once in the folder's set-aside list, and
// reading starts empty; the next unlock writes a fresh file holding only that trophy.
TEST_F(ClickerFixture, ABrokenTrophyFileIsSetAsideAndStartsEmpty) {
    std::ofstream(folder.path(TROPHY_FILE)) << "{broken";
    LocalTrophies fresh(cache, [] { return std::string("now"); });
    EXPECT_TRUE(fresh.ids().empty());
    EXPECT_TRUE(fresh.unlock("click_20"));
    EXPECT_EQ(trophy_file()["__vopa_local__"].size(), 1u);
    EXPECT_EQ(folder.take_set_aside().size(), 1u);
}

}  // namespace
}  // namespace vopa::minigames
