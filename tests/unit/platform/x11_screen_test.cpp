// The X11 screen backends on a real X server (Xvfb): windows of known colours captured where they
// are, with and without shared memory and scaled down; XTest moving the pointer, clicking and typing
// text (characters of the keyboard map and others) into a window of the test.
#include <gtest/gtest.h>

#include "hub/platform/linux/x11_screen_capture.h"
#include "hub/platform/linux/xtest_input_injector.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vopa::platform {
namespace {

using namespace std::chrono_literals;
using test::wait_until;

// A client of the test's display that owns plain coloured windows and reads their events.
class TestClient {
  public:
    explicit TestClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~TestClient() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    Display* display() const { return display_; }

    Window window(int x, int y, int width, int height, unsigned long rgb) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = rgb;  // TrueColor 24-bit: the pixel value is 0xRRGGBB
        attributes.event_mask =
            KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | ExposureMask;
        const Window window = XCreateWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0,
                                            CopyFromParent, InputOutput, CopyFromParent,
                                            CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
        XMapRaised(display_, window);
        XSync(display_, False);
        return window;
    }

    // The events that arrived so far.
    std::vector<XEvent> events() {
        std::vector<XEvent> seen;
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
            seen.push_back(event);
        }
        return seen;
    }

  private:
    Display* display_;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb pixel(const ScreenFrame& frame, int x, int y) {
    const std::uint8_t* p = frame.pixels.data() + y * frame.stride + x * 3;
    return frame.order == PixelOrder::Rgb ? Rgb{p[0], p[1], p[2]} : Rgb{p[2], p[1], p[0]};
}

class X11ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        ASSERT_TRUE(client.ok());
    }
    test::XServer server;
    TestClient client{server.display()};
};

TEST_F(X11ScreenTest, CapturesWindowsOfKnownColoursWhereTheyAre) {
    client.window(100, 50, 200, 100, 0xFF0000);
    client.window(700, 400, 160, 80, 0x0080FF);
    X11ScreenCapture capture(server.display());
    EXPECT_EQ(capture.screen_rect(CaptureArea::Primary)->width, 1280);
    EXPECT_EQ(capture.screen_rect(CaptureArea::AllMonitors)->height, 800);

    CaptureResult result;
    ASSERT_TRUE(wait_until(
        [&] {
            result = capture.capture(CaptureArea::Primary, 1600);
            return result.frame && pixel(*result.frame, 150, 100) == Rgb{255, 0, 0};
        },
        20s));
    const ScreenFrame& frame = *result.frame;
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 800);
    EXPECT_TRUE(capture.uses_shared_memory());
    EXPECT_EQ(pixel(frame, 100, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(frame, 299, 149), (Rgb{255, 0, 0}));
    EXPECT_NE(pixel(frame, 300, 150), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(frame, 780, 440), (Rgb{0, 128, 255}));

    // Half the width: every frame pixel is the average of the 2 x 2 pixels it covers.
    const ScreenFrame half = *capture.capture(CaptureArea::AllMonitors, 640).frame;
    EXPECT_EQ(half.width, 640);
    EXPECT_EQ(half.height, 400);
    EXPECT_EQ(half.source_width, 1280);
    EXPECT_EQ(pixel(half, 75, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(half, 390, 220), (Rgb{0, 128, 255}));
}

TEST(X11ScreenWithoutSharedMemoryTest, FallsBackToPlainImageReads) {
    test::XServer server("640x480x24", {"-extension", "MIT-SHM"});
    if (server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
    TestClient client(server.display());
    client.window(10, 20, 30, 40, 0x00FF00);
    X11ScreenCapture capture(server.display());
    CaptureResult result;
    ASSERT_TRUE(wait_until(
        [&] {
            result = capture.capture(CaptureArea::Primary, 1024);
            return result.frame && pixel(*result.frame, 20, 30) == Rgb{0, 255, 0};
        },
        20s));
    EXPECT_EQ(result.frame->width, 640);
    EXPECT_FALSE(capture.uses_shared_memory());
}

TEST(X11ScreenWithoutServerTest, ReportsThatNoScreenCanBeOpened) {
    X11ScreenCapture capture(":9999");
    EXPECT_FALSE(capture.screen_rect(CaptureArea::Primary));
    EXPECT_EQ(capture.capture(CaptureArea::Primary, 1024).error, CaptureError::NoScreen);
    XTestInputInjector injector(":9999");
    EXPECT_FALSE(injector.move_cursor(1, 1).empty());
}

TEST_F(X11ScreenTest, XTestMovesThePointerAndClicksWhereItIs) {
    const Window target = client.window(200, 100, 300, 200, 0x202020);
    XTestInputInjector injector(server.display());
    ASSERT_EQ(injector.move_cursor(250, 180), "");
    ASSERT_TRUE(wait_until(
        [&] {
            Window root = 0, child = 0;
            int root_x = 0, root_y = 0, x = 0, y = 0;
            unsigned mask = 0;
            XQueryPointer(client.display(), DefaultRootWindow(client.display()), &root, &child, &root_x, &root_y, &x,
                          &y, &mask);
            return root_x == 250 && root_y == 180;
        },
        20s));
    ASSERT_EQ(injector.button(MouseButton::Right, true), "");
    ASSERT_EQ(injector.button(MouseButton::Right, false), "");
    ASSERT_EQ(injector.wheel(-240), "");

    std::vector<std::pair<int, unsigned>> presses;  // type, button
    ASSERT_TRUE(wait_until(
        [&] {
            for (const XEvent& event : client.events()) {
                if (event.type != ButtonPress && event.type != ButtonRelease) continue;
                EXPECT_EQ(event.xbutton.window, target);
                EXPECT_EQ(event.xbutton.x, 50);
                EXPECT_EQ(event.xbutton.y, 80);
                presses.emplace_back(event.type, event.xbutton.button);
            }
            return presses.size() >= 6;
        },
        20s));
    EXPECT_EQ(presses, (std::vector<std::pair<int, unsigned>>{
                           {ButtonPress, 3}, {ButtonRelease, 3}, {ButtonPress, 5}, {ButtonRelease, 5},
                           {ButtonPress, 5}, {ButtonRelease, 5}}));
}

// The character of a key event as the keyboard map says at the time it is read (nothing for Shift).
std::u32string typed_character(Display* display, const XKeyEvent& event) {
    const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(event.keycode), 0,
                                             (event.state & ShiftMask) ? 1 : 0);
    if (IsModifierKey(keysym)) return U"";
    if (keysym == XK_Return) return U"\n";
    if (keysym >= 0x20 && keysym <= 0xFF) return std::u32string(1, static_cast<char32_t>(keysym));
    if ((keysym & 0xFF000000) == 0x01000000) return std::u32string(1, static_cast<char32_t>(keysym & 0xFFFFFF));
    return U"?";
}

TEST_F(X11ScreenTest, XTestTypesTextAndNamedKeysIntoTheFocusedWindow) {
    const Window target = client.window(0, 0, 400, 300, 0x101010);
    XSetInputFocus(client.display(), target, RevertToParent, CurrentTime);
    XSync(client.display(), False);
    XTestInputInjector injector(server.display());
    ASSERT_EQ(injector.type_text(u"Hi! Grüße €😀"), "");
    ASSERT_EQ(injector.press_key(NamedKey::Enter), "");

    std::u32string typed;
    ASSERT_TRUE(wait_until(
        [&] {
            for (XEvent& event : client.events())
                if (event.type == KeyPress) typed += typed_character(client.display(), event.xkey);
            return typed.size() >= 13;
        },
        20s));
    EXPECT_EQ(typed, U"Hi! Grüße €😀\n");
}

TEST_F(X11ScreenTest, XTestHoldsModifiersAroundAKeyInTheOrderTheyCome) {
    const Window target = client.window(0, 0, 400, 300, 0x101010);
    XSetInputFocus(client.display(), target, RevertToParent, CurrentTime);
    XSync(client.display(), False);
    XTestInputInjector injector(server.display());
    ASSERT_EQ(injector.modifier(Modifier::Ctrl, true), "");
    ASSERT_EQ(injector.modifier(Modifier::Win, true), "");
    ASSERT_EQ(injector.press_key('c'), "");
    ASSERT_EQ(injector.modifier(Modifier::Win, false), "");
    ASSERT_EQ(injector.modifier(Modifier::Ctrl, false), "");
    ASSERT_EQ(injector.press_key(NamedKey::Tab), "");

    // (pressed, key symbol, Control held)
    std::vector<std::tuple<bool, KeySym, bool>> seen;
    ASSERT_TRUE(wait_until(
        [&] {
            for (XEvent& event : client.events())
                if (event.type == KeyPress || event.type == KeyRelease)
                    seen.emplace_back(
                        event.type == KeyPress,
                        XkbKeycodeToKeysym(client.display(), static_cast<KeyCode>(event.xkey.keycode), 0, 0),
                        (event.xkey.state & ControlMask) != 0);
            return seen.size() >= 8;
        },
        20s));
    EXPECT_EQ(seen, (std::vector<std::tuple<bool, KeySym, bool>>{{true, XK_Control_L, false},
                                                                 {true, XK_Super_L, true},
                                                                 {true, XK_c, true},
                                                                 {false, XK_c, true},
                                                                 {false, XK_Super_L, true},
                                                                 {false, XK_Control_L, true},
                                                                 {true, XK_Tab, false},
                                                                 {false, XK_Tab, false}}));
}

}  // namespace
}  // namespace vopa::platform
