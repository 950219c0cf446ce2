// Interface texts without a catalogue: arguments go into their places once, counts into %n.
#include "common/ui_text.h"

#include <gtest/gtest.h>

namespace vopa {
namespace {

TEST(UiTextTest, ArgumentsFillTheirPlacesInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Starte %1 …", {"Das Spiel des Lebens"}, "Starte Das Spiel des Lebens …"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 und %2", {"100%2", "x"}, "100%2 und x"},  // an argument's own marks stay as they are
        {"%1 fehlt %3", {"a"}, "a fehlt %3"},          // a place without an argument stays
        {"50% fertig", {}, "50% fertig"},
        {"ends in %", {"a"}, "ends in %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill_args(c.text, c.args), c.expected) << c.text;
}

TEST(UiTextTest, WithoutACatalogueTheGermanSourceIsShownWithItsCount) {
    EXPECT_EQ(translated(VOPA_TEXT("tests", "Bereit: %1"), {"Portal"}), "Bereit: Portal");
    EXPECT_EQ(translated_n(VOPA_TEXT_N("tests", "%n Spiele, %Ln Ordner"), 12), "12 Spiele, 12 Ordner");

    set_text_lookup([](const char*, const char* source, long long count) {
        return std::string(source) + (count >= 0 ? "#" + std::to_string(count) : "") + " (en)";
    });
    EXPECT_EQ(translated_n(VOPA_TEXT_N("tests", "%1"), 3, {"x"}), "x#3 (en)");
    set_text_lookup(nullptr);
}

}  // namespace
}  // namespace vopa
