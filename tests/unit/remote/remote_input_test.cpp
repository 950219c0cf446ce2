// Phone input: refused without consent, rate limited, mapped onto the shared screen (also onto a
// monitor left of the primary one) and passed on to the injector as the platform expects it.
#include "hub/remote/remote_input.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_screen_capture.h"
#include "hub/platform/fake/recording_input_injector.h"
#include "tests/unit/remote/remote_test_support.h"

namespace vopa::remote {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The primary screen is 1920x1080 at the origin. The full desktop reaches from (-1280, -200) to
// 3200x1280, so its right and bottom edges line up with the primary's at 1920 and 1080.
class RemoteInputTest : public ::testing::Test {
  protected:
    RemoteInputTest() : screen({0, 0, 1920, 1080}, {-1280, -200, 3200, 1280}) {}
    // Control is only granted after sharing has started with the phone among the watchers, so the
    // two calls must come in this order.
    void allow_control() {
        share.start_sharing({phone});
        share.set_control(true, {phone.id});
    }
    // Every request goes out under the phone's login id; other ids are sent through input.handle
    // directly.
    InputAnswer send(const Json& request) { return input.handle(request, phone.id); }

    const LoginOrigin phone{false, "", false, "code-1", "192.168.1.20"};
    platform::FakeScreenCapture screen;
    platform::RecordingInputInjector injector;
    test::TestSettings settings;
    test::TestClock clock;
    // The share reads settings and time through the fixture's objects, so tests can switch the
    // screen mode and move the clock.
    ScreenShare share{screen, settings.reader(), clock.clock()};
    RemoteInput input{share, injector};
};

TEST_F(RemoteInputTest, EveryInputIsRefusedUntilThePcUserAllowsControl) {
    const Json click{{"type", "click"}, {"x", 0.5}, {"y", 0.5}};
    EXPECT_EQ(send(click).message, "Bildschirmfreigabe ist am PC nicht aktiv.");
    share.start_sharing({phone});
    // Sharing alone still refuses every type, including the unknown "other". The control check
    // therefore runs before the type is looked at.
    for (const char* type : {"move", "click", "down", "up", "scroll", "text", "key", "other"})
        EXPECT_EQ(send(Json{{"type", type}}).message, "Steuerung wurde am PC nicht freigegeben.") << type;
    share.set_control(true, {phone.id});
    EXPECT_TRUE(send(click).ok);
    // Control is granted per login id, so a different id is refused while the phone may control.
    EXPECT_EQ(input.handle(click, "code-2").message,
              "Die Steuerung wurde am PC nicht für dieses Gerät freigegeben.");
    share.stop_sharing();
    EXPECT_FALSE(send(click).ok);
    // Only the one accepted click reached the injector. The centre is 959,539 because a fraction
    // is scaled by width - 1 and truncated: 0.5 * 1919 = 959.5 becomes 959.
    EXPECT_EQ(injector.inputs(), (Lines{"move 959 539", "left down", "left up"}));
}

TEST_F(RemoteInputTest, PointerPositionsAreMappedOntoThePrimaryScreen) {
    allow_control();
    struct Case {
        Json request;
        Lines injected;
    };
    // Types and buttons ignore case. Coordinates are clamped to 0..1, so 1.5 becomes 1919 and -3
    // becomes 0. A non-numeric or missing coordinate falls back to 0.5, a numeric string is parsed
    // (0.25 * 1919 gives 479), and an unknown button such as "middle" presses left.
    const Case cases[] = {
        {{{"type", "move"}, {"x", 0}, {"y", 0}}, {"move 0 0"}},
        {{{"type", "MOVE"}, {"x", 1.5}, {"y", -3}}, {"move 1919 0"}},
        {{{"type", "click"}, {"x", "abc"}, {"y", 0}}, {"move 959 539", "left down", "left up"}},
        {{{"type", "click"}, {"x", "0.25"}}, {"move 479 539", "left down", "left up"}},
        {{{"type", "click"}, {"x", 1}, {"y", 1}, {"button", "RIGHT"}}, {"move 1919 1079", "right down", "right up"}},
        {{{"type", "down"}, {"x", 0.1}, {"y", 0.1}, {"button", "middle"}}, {"move 191 107", "left down"}},
        {{{"type", "up"}, {"x", 0.2}, {"y", 0.2}}, {"move 383 215", "left up"}},
    };
    for (const Case& c : cases) {
        // Only the entries this request added are compared, because the recorder keeps every
        // earlier input.
        const std::size_t before = injector.inputs().size();
        ASSERT_EQ(send(c.request).message, "OK") << c.request;
        const Lines all = injector.inputs();
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), c.injected) << c.request;
    }
}

TEST_F(RemoteInputTest, AllMonitorsReachTheMonitorLeftOfThePrimary) {
    settings.set("remote_screen_mode", "all");
    allow_control();
    send({{"type", "click"}, {"x", 0}, {"y", 0}});
    send({{"type", "move"}, {"x", 1}, {"y", 1}});
    send({{"type", "move"}, {"x", 0.4}, {"y", 0.5}});
    // In "all" mode fractions scale over the 3200x1280 desktop from (-1280, -200). 1 gives -1280 +
    // 3199 = 1919 and -200 + 1279 = 1079. 0.4 and 0.5 give -1280 + 1279 = -1 and -200 + 639 = 439.
    EXPECT_EQ(injector.inputs(), (Lines{"move -1280 -200", "left down", "left up", "move 1919 1079", "move -1 439"}));
}

TEST_F(RemoteInputTest, WheelKeysAndTextFollowTheirRules) {
    allow_control();
    struct Case {
        Json request;
        std::string answer;
        Lines injected;
    };
    const std::string long_text(300, 'a');
    // Wheel deltas are clamped to 1200 in size and truncated toward zero, and a zero or missing
    // delta answers OK without injecting anything. Key names ignore case, and unlisted or missing
    // keys are refused. Text is recorded as UTF-16 code units, so the emoji becomes a surrogate
    // pair. A non-object request counts as unknown input.
    const Case cases[] = {
        {{{"type", "scroll"}, {"delta", 5000}}, "OK", {"wheel 1200"}},
        {{{"type", "scroll"}, {"delta", -600.7}}, "OK", {"wheel -600"}},
        {{{"type", "scroll"}, {"delta", 0}}, "OK", {}},
        {{{"type", "scroll"}}, "OK", {}},
        {{{"type", "key"}, {"key", "ENTER"}}, "OK", {"key 0"}},
        {{{"type", "key"}, {"key", "space"}}, "OK", {"key 11"}},
        {{{"type", "key"}, {"key", "f5"}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}}, "Taste nicht erlaubt", {}},
        {{{"type", "text"}, {"text", "Hé😀"}}, "OK", {"text 72 233 55357 56832"}},
        {{{"type", "text"}, {"text", ""}}, "OK", {}},
        {{{"type", "swipe"}}, "Unbekannte Eingabe", {}},
        {Json::array(), "Unbekannte Eingabe", {}},
    };
    for (const Case& c : cases) {
        const std::size_t before = injector.inputs().size();
        EXPECT_EQ(send(c.request).message, c.answer) << c.request;
        const Lines all = injector.inputs();
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), c.injected) << c.request;
    }

    // The 300 characters are cut to 256 UTF-16 units; each unit adds one space to the recorded
    // line.
    send({{"type", "text"}, {"text", long_text}});
    const std::string typed = injector.inputs().back();
    EXPECT_EQ(std::count(typed.begin(), typed.end(), ' '), 256);  // "text" and 256 units
}

TEST_F(RemoteInputTest, KeyCombinationsPassTheAllowListAndReleaseTheirModifiersInReverse) {
    allow_control();
    struct Case {
        Json request;
        std::string answer;
        Lines injected;
    };
    const Json ctrl_alt = Json::array({"alt", "CTRL"});
    // Modifiers are pressed in a fixed order and released in reverse. Ctrl and alt both come
    // before shift, and alt comes before win. A letter key is lowercased, as "C" becomes "key c".
    // Refused: a bare letter or digit, shift with a letter, a non-ASCII or multi-character key,
    // alt+f4, unknown modifier names, modifiers given as anything but an array of strings, and
    // ctrl+alt with delete or backspace. Ctrl+delete is allowed.
    const Case cases[] = {
        {{{"type", "key"}, {"key", "C"}, {"modifiers", {"ctrl"}}}, "OK", {"ctrl down", "key c", "ctrl up"}},
        {{{"type", "key"}, {"key", "tab"}, {"modifiers", {"alt"}}}, "OK", {"alt down", "key 3", "alt up"}},
        // Held in one order whatever the request's order; repeated names count once.
        {{{"type", "key"}, {"key", "esc"}, {"modifiers", {"shift", "ctrl", "shift"}}},
         "OK",
         {"ctrl down", "shift down", "key 2", "shift up", "ctrl up"}},
        {{{"type", "key"}, {"key", "7"}, {"modifiers", {"win", "alt"}}},
         "OK",
         {"alt down", "win down", "key 7", "win up", "alt up"}},
        {{{"type", "key"}, {"key", "left"}, {"modifiers", nullptr}}, "OK", {"key 7"}},
        // A modifier alone, or as the key of a combination.
        {{{"type", "key"}, {"key", "Win"}}, "OK", {"win down", "win up"}},
        {{{"type", "key"}, {"key", "shift"}, {"modifiers", {"alt"}}},
         "OK",
         {"alt down", "shift down", "shift up", "alt up"}},
        {{{"type", "key"}, {"key", "ctrl"}, {"modifiers", {"ctrl"}}}, "OK", {"ctrl down", "ctrl up"}},
        // Letters and digits only as shortcuts; text is typed through "text".
        {{{"type", "key"}, {"key", "c"}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "a"}, {"modifiers", {"shift"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "ä"}, {"modifiers", {"ctrl"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "cc"}, {"modifiers", {"ctrl"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "f4"}, {"modifiers", {"alt"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "c"}, {"modifiers", {"ctrl", "meta"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "c"}, {"modifiers", "ctrl"}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "c"}, {"modifiers", {17}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", 67}, {"modifiers", {"ctrl"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "delete"}, {"modifiers", ctrl_alt}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "backspace"}, {"modifiers", ctrl_alt}}, "Taste nicht erlaubt", {}},
        {{{"type", "key"}, {"key", "delete"}, {"modifiers", {"ctrl"}}},
         "OK",
         {"ctrl down", "key 4", "ctrl up"}},
        // A tap takes the modifiers; the parts of a drag do not hold any.
        {{{"type", "click"}, {"x", 0}, {"y", 0}, {"modifiers", {"ctrl"}}},
         "OK",
         {"ctrl down", "move 0 0", "left down", "left up", "ctrl up"}},
        {{{"type", "click"}, {"x", 0}, {"y", 0}, {"modifiers", {"hyper"}}}, "Taste nicht erlaubt", {}},
        {{{"type", "down"}, {"x", 0}, {"y", 0}, {"modifiers", {"ctrl"}}}, "OK", {"move 0 0", "left down"}},
    };
    for (const Case& c : cases) {
        const std::size_t before = injector.inputs().size();
        EXPECT_EQ(send(c.request).message, c.answer) << c.request;
        const Lines all = injector.inputs();
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), c.injected) << c.request;
    }
}

TEST_F(RemoteInputTest, ModifiersAreReleasedWhenTheKeyOrAModifierFails) {
    allow_control();
    // Only calls whose recorded text starts with "key " fail. The failed press is not recorded,
    // but both held modifiers are still released.
    injector.fail_with("key refused", "key ");
    EXPECT_EQ(send({{"type", "key"}, {"key", "c"}, {"modifiers", {"ctrl", "alt"}}}).message,
              "Eingabe fehlgeschlagen: key refused");
    // The release order is the reverse of the press order, even on failure.
    EXPECT_EQ(injector.inputs(), (Lines{"ctrl down", "alt down", "alt up", "ctrl up"}));

    injector.fail_with("no Super key", "win down");
    EXPECT_FALSE(send({{"type", "key"}, {"key", "e"}, {"modifiers", {"ctrl", "win"}}}).ok);
    const Lines all = injector.inputs();
    // The first four lines belong to the previous request. Here "win down" fails, so the ctrl
    // already held is released and the key is never sent.
    EXPECT_EQ(Lines(all.begin() + 4, all.end()), (Lines{"ctrl down", "ctrl up"}));
}

// At most 180 inputs are accepted within one second, and refused inputs are not injected.
TEST_F(RemoteInputTest, The181stInputWithinOneSecondIsRefused) {
    allow_control();
    for (int i = 0; i < 180; ++i)
        ASSERT_TRUE(send({{"type", "move"}}).ok) << i;
    EXPECT_EQ(send({{"type", "move"}}).message, "Zu viele Eingaben.");
    clock.advance(999ms);
    // 999 ms later the first 180 still count, so the window spans a full second.
    EXPECT_FALSE(send({{"type", "move"}}).ok);
    clock.advance(1ms);
    // At exactly one second they drop out of the window and input is accepted again.
    EXPECT_TRUE(send({{"type", "move"}}).ok);
    // This is the 180 moves plus the one accepted after the window; the three refusals left no
    // trace.
    EXPECT_EQ(injector.inputs().size(), 181u);
}

TEST_F(RemoteInputTest, AnInjectionFailureIsReportedWithItsDescription) {
    allow_control();
    // With no prefix given, every injector call fails, and the answer carries the injector's own
    // text after a fixed prefix.
    injector.fail_with("no X display");
    EXPECT_EQ(send({{"type", "key"}, {"key", "tab"}}).message, "Eingabe fehlgeschlagen: no X display");
}

}  // namespace
}  // namespace vopa::remote
