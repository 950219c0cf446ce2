// Input from a phone: the request checked against the PC user's consent and the rate limit, mapped
// onto the shared screen and handed to the platform's injector.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/platform/input_injector.h"
#include "hub/remote/screen_share.h"

namespace vopa::remote {

struct InputAnswer {
    bool ok = false;
    std::string message;  // "OK", or the German refusal
};

inline constexpr std::size_t MAX_INPUTS_PER_SECOND = 180;
inline constexpr std::size_t MAX_TEXT_CHARACTERS = 256;

// The named key for a phone's key name (any letter case); nothing for names outside the table.
std::optional<platform::NamedKey> named_key(std::string_view name);
// The modifier for a phone's name of it ("ctrl", "alt", "shift", "win"; any letter case).
std::optional<platform::Modifier> named_modifier(std::string_view name);
// A request's list of modifier names as the modifiers to hold, each once, in the order Ctrl, Alt,
// Shift, Win (null is none); nothing when it is not a list of such names.
std::optional<std::vector<platform::Modifier>> modifiers_of(const Json& names);

// A key as it is pressed: the modifiers go down in their order and up in the reverse one around the
// key; without a key they are pressed on their own (the Windows key opens the Start menu).
struct KeyCombination {
    std::vector<platform::Modifier> modifiers;
    std::optional<platform::Key> key;
};
// The combination of a request's key name and modifier names, or nothing when the allow-list refuses it:
// the named keys (also under modifiers), a modifier's name (pressed after the others), a letter or digit
// only under Ctrl, Alt or Win (typing goes through text), and never Ctrl+Alt+Delete or
// Ctrl+Alt+Backspace (the log-out screen, or the end of an X server that allows zapping).
std::optional<KeyCombination> key_combination(const Json& key, const Json& modifiers);
// A position relative to the frame (0 … 1, 0.5 for anything that is not a number) as a point of the
// screen rectangle.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint map_to_screen(const Json& x, const Json& y, const platform::ScreenRect& screen);
// The first 256 characters of UTF-8 text as UTF-16 code units (invalid bytes become U+FFFD).
std::u16string text_units(std::string_view utf8);
// A wheel amount: numbers cut toward zero and clamped to -1200 … 1200; anything else 0.
int wheel_amount(const Json& delta);

class RemoteInput {
  public:
    RemoteInput(ScreenShare& share, platform::InputInjector& injector) : share_(share), injector_(injector) {}

    // One input request of `login` (the parsed JSON body; anything but an object is an unknown input).
    InputAnswer handle(const Json& request, std::string_view login);
    // Why `login` may not send input now, as handle() would answer it; "" while it may.
    std::string refusal(std::string_view login) const;

  private:
    bool within_rate();
    InputAnswer inject(const Json& request);
    // `action` run with the modifiers held; they are released in reverse even when it fails.
    std::string with_modifiers(const std::vector<platform::Modifier>& modifiers,
                               const std::function<std::string()>& action);

    ScreenShare& share_;
    platform::InputInjector& injector_;
    std::mutex mutex_;  // the recent input times; also keeps one request's inputs together
    std::deque<SteadyTime> recent_;
    std::uint64_t period_ = 0;
};

}  // namespace vopa::remote
