// Synthetic mouse and keyboard input for remote control.
#pragma once

#include <string>
#include <variant>

namespace vopa::platform {

enum class MouseButton { Left, Right };

// The keys a phone may press by name.
enum class NamedKey { Enter, Backspace, Esc, Tab, Delete, Home, End, Left, Up, Right, Down, Space };

// The modifier keys a phone may hold; the left one of each pair is pressed.
enum class Modifier { Ctrl, Alt, Shift, Win };

// A key pressed on its own or under modifiers: a named key, or a lower-case letter 'a' … 'z' or digit
// '0' … '9' by its position on the keyboard (as Ctrl+C means the C key in every layout).
using Key = std::variant<NamedKey, char>;

// Every call answers "" when the input was injected, else a short description of what failed.
class InputInjector {
  public:
    virtual ~InputInjector() = default;
    // (x, y) on the virtual screen; negative left of or above the primary monitor.
    virtual std::string move_cursor(int x, int y) = 0;
    virtual std::string button(MouseButton button, bool down) = 0;
    // One wheel turn of `amount` (120 is one notch; positive turns away from the user).
    virtual std::string wheel(int amount) = 0;
    // A key pressed and released.
    virtual std::string press_key(Key key) = 0;
    // A modifier key pressed or released; the caller releases what it pressed.
    virtual std::string modifier(Modifier modifier, bool down) = 0;
    // Text typed as key events, one UTF-16 code unit after the other on Windows, one character on X11.
    virtual std::string type_text(const std::u16string& text) = 0;
};

}  // namespace vopa::platform
