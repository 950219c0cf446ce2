// How wrappers of the composition points nest, and how pages and catalogue rows are registered.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/extensions/composition.h"
#include "hub/extensions/hook.h"

namespace vopa {
namespace {

using Trace = std::vector<std::string>;

// A start sequence: each unit does work before and after the sequence installed before it.
Hook<void(Trace&)> wrapped_by(const std::vector<std::string>& units) {
    Hook<void(Trace&)> hook;
    for (const std::string& unit : units) {
        hook.wrap(unit, [unit](const Hook<void(Trace&)>::Next& next, Trace& trace) {
            trace.push_back(unit + " before");
            next(trace);
            trace.push_back(unit + " after");
        });
    }
    return hook;
}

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
    EXPECT_EQ(hook.run([](int x) { return x * 2; }, 21), 42);
}

TEST(Hook, SecondWrapBySameUnitIsIgnored) {
    Hook<int(int)> hook;
    EXPECT_TRUE(hook.wrap("310", [](const auto& next, int x) { return next(x) + 1; }));
    EXPECT_FALSE(hook.wrap("310", [](const auto& next, int x) { return next(x) + 100; }));
    EXPECT_TRUE(hook.wrap("320", [](const auto& next, int x) { return next(x) * 10; }));
    EXPECT_EQ(hook.run([](int x) { return x; }, 1), 20);  // (1 + 1) * 10
    EXPECT_TRUE(hook.wrapped_by("310"));
    EXPECT_FALSE(hook.wrapped_by("330"));
}

TEST(Hook, AWrapperThatSkipsNextReplacesEverythingInside) {
    Hook<std::string(const std::string&)> markup;
    markup.wrap("330", [](const auto& next, const std::string& page) { return next(page) + "+screen"; });
    markup.wrap("351", [](const auto&, const std::string&) { return std::string("restyled"); });
    markup.wrap("352", [](const auto& next, const std::string& page) { return next(page) + "+lang"; });
    EXPECT_EQ(markup.run([](const std::string& page) { return page; }, "base"), "restyled+lang");
}

TEST(Hook, ComposedOperationCanBeKeptAndCalledAgain) {
    Hook<void(Trace&)> hook = wrapped_by({"310"});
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
    composition.add_page({"games", "", {"tests", "Spiele"}, {}});
    composition.add_page({"phone", "", {"tests", "Handy"}, {}});
    composition.add_page({"apps", "", {"tests", "Apps"}, {}});
    composition.add_page({"phone", "📱", {"tests", "Handy & Cloud"}, {}});
    ASSERT_EQ(composition.pages.size(), 3u);
    EXPECT_EQ(composition.pages[1].key, "phone");
    EXPECT_STREQ(composition.pages[1].label.source, "Handy & Cloud");
    EXPECT_EQ(composition.pages[2].key, "apps");
}

TEST(Composition, MiniGameWindowIsAttachedToAnExistingRowOnly) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    composition.minigames = {{"🔢", {"minigames", "Zahlenjagd"}, {"minigames", ""}, {}},
                             {"🍏", {"minigames", "Vopa Clicker"}, {"minigames", ""}, {}}};
    EXPECT_TRUE(composition.set_minigame_window("Vopa Clicker", [](GameHub&) {}));
    EXPECT_TRUE(composition.set_minigame_window("Vopa Clicker", [](GameHub&) {}));
    EXPECT_FALSE(composition.set_minigame_window("Pong", [](GameHub&) {}));
    ASSERT_EQ(composition.minigames.size(), 2u);
    EXPECT_FALSE(composition.minigames[0].open);
    EXPECT_TRUE(composition.minigames[1].open);
}

}  // namespace
}  // namespace vopa
