// Palette defaults and theme keys.
#include "hub/foundation/palette.h"

#include <gtest/gtest.h>

namespace vopa {
namespace {

// set takes theme keys such as panel2, not colour names such as panel_2, and rejects the value
// violet, leaving the accent at its default.
TEST(Palette, DefaultsAndThemeKeys) {
    Palette palette;
    EXPECT_EQ(palette[Colour::BG], "#0d0e14");
    EXPECT_EQ(palette[Colour::PANEL_2], "#1b1e2b");
    EXPECT_EQ(palette[Colour::YELLOW], "#f59e0b");
    EXPECT_TRUE(palette.set("panel2", "#101010"));
    EXPECT_EQ(palette[Colour::PANEL_2], "#101010");
    EXPECT_FALSE(palette.set("panel_2", "#101010")) << "theme keys, not palette names";
    EXPECT_FALSE(palette.set("accent", "violet"));
    EXPECT_EQ(palette[Colour::ACCENT], "#8b5cf6");
}

}  // namespace
}  // namespace vopa
