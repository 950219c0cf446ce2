// The Windows screen backends on the real Win32 facilities (under Wine in the cross build): a GDI
// capture of the screen's size scaled by the width setting and encoded as PNG, the cursor put where
// asked, and buttons, wheel, keys, held modifiers and Unicode text accepted by SendInput.
#include <windows.h>

#include <gtest/gtest.h>

#include "hub/platform/screen_backends.h"
#include "hub/remote/screen_share.h"

namespace vopa::platform {
namespace {

std::uint32_t read_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

// Wine draws its screen on an X display; without one it has no screen to copy from.
bool screen_readable() {
    char display[256];
    return GetEnvironmentVariableA("DISPLAY", display, sizeof display) > 0;
}

TEST(WindowsScreenTest, GdiCapturesTheScreenScaledToTheFrameWidth) {
    if (!screen_readable()) GTEST_SKIP() << "no X display for Wine (the test windows_screen_capture_on_x has one)";
    const auto capture = make_screen_capture();
    const auto rect = capture->screen_rect(CaptureArea::Primary);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect->height, GetSystemMetrics(SM_CYSCREEN));
    const auto all = capture->screen_rect(CaptureArea::AllMonitors);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->left, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_GE(all->width, rect->width);

    const int max_width = rect->width / 2;
    const CaptureResult result = capture->capture(CaptureArea::Primary, max_width);
    ASSERT_TRUE(result.frame) << "error " << static_cast<int>(result.error);
    const FrameSize expected = scaled_frame_size(rect->width, rect->height, max_width);
    EXPECT_EQ(result.frame->width, expected.width);
    EXPECT_EQ(result.frame->height, expected.height);
    EXPECT_EQ(result.frame->order, PixelOrder::Bgr);
    EXPECT_EQ(result.frame->stride % 4, 0);
    EXPECT_EQ(result.frame->pixels.size(), static_cast<std::size_t>(result.frame->stride) * expected.height);
}

TEST(WindowsScreenTest, FramesForThePhoneAreEncodedAsPng) {
    if (!screen_readable()) GTEST_SKIP() << "no X display for Wine (the test windows_screen_capture_on_x has one)";
    const auto capture = make_screen_capture();
    remote::ScreenShare share(*capture, [](const AnySetting& setting) {
        return key_of(setting) == "remote_max_width" ? Json(480) : Json();
    });
    const remote::FrameResult result = share.frame();
    ASSERT_TRUE(result.frame) << result.error;
    const std::vector<std::uint8_t>& png = *result.frame->png;
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(read_u32(png, 16), 480u);
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(WindowsScreenTest, SendInputMovesTheCursorAndAcceptsEveryKindOfInput) {
    const auto injector = make_input_injector();
    ASSERT_EQ(injector->move_cursor(123, 45), "");
    if (screen_readable()) {  // without a display Wine accepts the position but does not keep it
        POINT position{};
        for (int tries = 0; tries < 500 && !(position.x == 123 && position.y == 45); ++tries) {
            if (tries > 0) Sleep(10);
            ASSERT_TRUE(GetCursorPos(&position));
        }
        EXPECT_EQ(position.x, 123);
        EXPECT_EQ(position.y, 45);
    }

    EXPECT_EQ(injector->button(MouseButton::Left, true), "");
    EXPECT_EQ(injector->button(MouseButton::Left, false), "");
    EXPECT_EQ(injector->wheel(-120), "");
    EXPECT_EQ(injector->press_key(NamedKey::Esc), "");
    EXPECT_EQ(injector->type_text(u"Grüße 😀"), "");
}

// A modifier stays down until it is released, so the key between is pressed under it.
TEST(WindowsScreenTest, SendInputHoldsAModifierUntilItIsReleased) {
    const auto injector = make_input_injector();
    const auto held = [] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; };
    ASSERT_EQ(injector->modifier(Modifier::Ctrl, true), "");
    EXPECT_TRUE(held());
    EXPECT_EQ(injector->press_key('c'), "");
    EXPECT_EQ(injector->press_key(NamedKey::Left), "");
    EXPECT_TRUE(held());
    ASSERT_EQ(injector->modifier(Modifier::Ctrl, false), "");
    EXPECT_FALSE(held());
    EXPECT_EQ(injector->modifier(Modifier::Win, true), "");
    EXPECT_EQ(injector->modifier(Modifier::Win, false), "");
}

}  // namespace
}  // namespace vopa::platform
