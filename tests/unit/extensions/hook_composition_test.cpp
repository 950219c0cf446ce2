// How wrappers of the composition points nest, and how pages and catalogue rows are registered.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/extensions/composition.h"
#include "hub/extensions/feature_module.h"
#include "hub/extensions/hook.h"

namespace vopa {
namespace {

using Trace = std::vector<std::string>;

// A start sequence: each unit does work before and after the sequence installed before it.
Hook<void(Trace&)> wrapped_by(const std::vector<std::string>& units) {
    Hook<void(Trace&)> hook;
    for (const std::string& unit : units) {
        // Each wrap gets the hook's earlier contents as next, so a unit added later runs its
        // before step first and its after step last.
        hook.wrap(unit, [unit](const Hook<void(Trace&)>::Next& next, Trace& trace) {
            trace.push_back(unit + " before");
            next(trace);
            trace.push_back(unit + " after");
        });
    }
    return hook;
}

// Three wrappers give seven trace entries: 352, added last, opens first and closes last, while
// owners() lists the units in the order they wrapped.
TEST(Hook, WrappersNestInLoadOrderWithTheLastOutermost) {
    const Hook<void(Trace&)> hook = wrapped_by({"301", "310", "352"});
    Trace trace;
    hook.run([](Trace& t) { t.push_back("base"); }, trace);
    EXPECT_EQ(trace, (Trace{"352 before", "310 before", "301 before", "base", "301 after", "310 after",
                            "352 after"}));
    EXPECT_EQ(hook.owners(), (std::vector<std::string>{"301", "310", "352"}));
}

TEST(Hook, WithoutWrappersRunsTheBase) {
    Hook<int(int)> hook;
    // With no wrapper the composed call is the base itself, so 21 doubled gives 42.
    EXPECT_EQ(hook.run([](int x) { return x * 2; }, 21), 42);
}

TEST(Hook, SecondWrapBySameUnitIsIgnored) {
    Hook<int(int)> hook;
    EXPECT_TRUE(hook.wrap("310", [](const auto& next, int x) { return next(x) + 1; }));
    // A repeat wrap by an owner already present returns false and is dropped, so its +100 never
    // runs.
    EXPECT_FALSE(hook.wrap("310", [](const auto& next, int x) { return next(x) + 100; }));
    // 320 wraps outside 310, so its times ten applies to the 2 that 310 returns.
    EXPECT_TRUE(hook.wrap("320", [](const auto& next, int x) { return next(x) * 10; }));
    EXPECT_EQ(hook.run([](int x) { return x; }, 1), 20);  // (1 + 1) * 10
    // wrapped_by answers by owner name and is true only for owners whose wrap was accepted.
    EXPECT_TRUE(hook.wrapped_by("310"));
    EXPECT_FALSE(hook.wrapped_by("330"));
}

TEST(Hook, AWrapperThatSkipsNextReplacesEverythingInside) {
    Hook<std::string(const std::string&)> markup;
    markup.wrap("330", [](const auto& next, const std::string& page) { return next(page) + "+screen"; });
    // 351 never calls next, so neither 330's suffix nor the base runs; only wrappers outside it,
    // here 352, still add their part.
    markup.wrap("351", [](const auto&, const std::string&) { return std::string("restyled"); });
    markup.wrap("352", [](const auto& next, const std::string& page) { return next(page) + "+lang"; });
    EXPECT_EQ(markup.run([](const std::string& page) { return page; }, "base"), "restyled+lang");
}

TEST(Hook, ComposedOperationCanBeKeptAndCalledAgain) {
    Hook<void(Trace&)> hook = wrapped_by({"310"});
    // compose builds the callable once; two calls give equal traces of three entries (before,
    // base, after), so a run leaves nothing behind for the next.
    const auto composed = hook.compose([](Trace& t) { t.push_back("base"); });
    Trace first, second;
    composed(first);
    composed(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 3u);
}

TEST(Composition, AddPageReplacesByKeyKeepingItsPlace) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    composition.add_page({PageKey{"games"}, "", {"tests", "Spiele"}, {}});
    composition.add_page({PageKey{"phone"}, "", {"tests", "Handy"}, {}});
    composition.add_page({PageKey{"apps"}, "", {"tests", "Apps"}, {}});
    // A second add for the key phone replaces that row where it stands: icon and label change, the
    // count stays three and apps keeps index 2.
    composition.add_page({PageKey{"phone"}, "📱", {"tests", "Handy & Cloud"}, {}});
    ASSERT_EQ(composition.pages.size(), 3u);
    EXPECT_EQ(composition.pages[1].key, PageKey{"phone"});
    EXPECT_STREQ(composition.pages[1].label.source, "Handy & Cloud");
    EXPECT_EQ(composition.pages[2].key, PageKey{"apps"});
}

TEST(Composition, MiniGameWindowIsAttachedToAnExistingRowOnly) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    // Rows are matched by the source text of their label.
    composition.minigames = {{"🔢", {"minigames", "Zahlenjagd"}, {"minigames", ""}, {}},
                             {"🍏", {"minigames", "Vopa Clicker"}, {"minigames", ""}, {}}};
    EXPECT_TRUE(composition.set_minigame_window("Vopa Clicker", [](GameHub&) {}));
    // Setting a window on a row that already has one still succeeds.
    EXPECT_TRUE(composition.set_minigame_window("Vopa Clicker", [](GameHub&) {}));
    // No row carries this label, so the call fails and adds no row, leaving two.
    EXPECT_FALSE(composition.set_minigame_window("Pong", [](GameHub&) {}));
    ASSERT_EQ(composition.minigames.size(), 2u);
    // Only the matched row gets an open action.
    EXPECT_FALSE(composition.minigames[0].open);
    EXPECT_TRUE(composition.minigames[1].open);
}

struct Watch {};
struct Phone {
    // The default port is only a fallback here; the first test provides a Phone with port 9000.
    int port = 8767;
};

// A module that needs the phone: it takes the port the phone offers, and offers the watch it made.
constexpr const std::type_info* NEEDS_PHONE[] = {&typeid(Phone)};
constexpr Setting<bool> CLOUD{"cloud", false};
constexpr AnySetting CLOUD_SETTINGS[] = {CLOUD};
// Installing copies the provided phone's port into a new port_seen default and provides a shared
// Watch for later modules.
const FeatureModule CLOUD_MODULE{
    .settings = CLOUD_SETTINGS, .needs = NEEDS_PHONE, .install = [](Composition& c, ModuleLinks& links) {
        c.defaults.add(Setting<int>{"port_seen", links.need<Phone>().port});
        links.provide(std::make_shared<Watch>());
    }};

TEST(Module, IsInstalledOnlyWithWhatItNeedsAndAddsItsSettingsEitherWay) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    ModuleLinks links;
    // With no Phone provided, switching on returns the type of the unmet need and install does not
    // run, yet the module's cloud setting is added.
    EXPECT_EQ(switch_on_module(CLOUD_MODULE, composition, &links), &typeid(Phone));
    EXPECT_TRUE(defaults.table().contains("cloud"));
    EXPECT_FALSE(defaults.table().contains("port_seen"));
    EXPECT_EQ(links.find<Watch>(), nullptr);
    // need throws std::logic_error for a type nobody provided, where find gives null.
    EXPECT_THROW(links.need<Phone>(), std::logic_error);

    Phone phone{9000};
    links.provide(phone);  // owned by the caller
    // Now the need is met: the call returns null, install runs, and port_seen holds the phone's
    // 9000.
    EXPECT_EQ(switch_on_module(CLOUD_MODULE, composition, &links), nullptr);
    EXPECT_EQ(defaults.table()["port_seen"], 9000);
    EXPECT_NE(links.shared<Watch>(), nullptr);
    // need hands back the caller's own object, at the same address.
    EXPECT_EQ(&links.need<Phone>(), &phone);
}

TEST(Module, WithoutLinksOnlyItsSettingsAreAdded) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    // A null links pointer gives null back and adds the settings, but install does not run, as the
    // missing port_seen shows.
    EXPECT_EQ(switch_on_module(CLOUD_MODULE, composition, nullptr), nullptr);
    EXPECT_TRUE(defaults.table().contains("cloud"));
    EXPECT_FALSE(defaults.table().contains("port_seen"));
}

}  // namespace
}  // namespace vopa
