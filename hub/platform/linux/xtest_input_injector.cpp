#include "hub/platform/linux/xtest_input_injector.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "hub/platform/linux/x11_display.h"

namespace vopa::platform {

namespace {

unsigned long named_keysym(NamedKey key) {
    switch (key) {
        case NamedKey::Enter: return XK_Return;
        case NamedKey::Backspace: return XK_BackSpace;
        case NamedKey::Esc: return XK_Escape;
        case NamedKey::Tab: return XK_Tab;
        case NamedKey::Delete: return XK_Delete;
        case NamedKey::Home: return XK_Home;
        case NamedKey::End: return XK_End;
        case NamedKey::Left: return XK_Left;
        case NamedKey::Up: return XK_Up;
        case NamedKey::Right: return XK_Right;
        case NamedKey::Down: return XK_Down;
        case NamedKey::Space: return XK_space;
    }
    return NoSymbol;
}

unsigned long modifier_keysym(Modifier modifier) {
    switch (modifier) {
        case Modifier::Ctrl:
            return XK_Control_L;
        case Modifier::Alt:
            return XK_Alt_L;
        case Modifier::Shift:
            return XK_Shift_L;
        case Modifier::Win:
            return XK_Super_L;
    }
    return NoSymbol;
}

// The key symbol of a Unicode character: Latin-1 characters are their own symbols, control
// characters that have keys use them, every other character its Unicode symbol.
unsigned long character_keysym(char32_t character) {
    if (character == '\n' || character == '\r') return XK_Return;
    if (character == '\t') return XK_Tab;
    if (character == '\b') return XK_BackSpace;
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) return character;
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return NoSymbol;
    return 0x01000000UL | character;
}

}  // namespace

XTestInputInjector::XTestInputInjector(std::string display) : display_name_(std::move(display)) {}

XTestInputInjector::~XTestInputInjector() {
    if (display_ == nullptr) return;
    // Give the borrowed key codes back their empty mapping.
    for (const auto& [keysym, code] : borrowed_) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(display_, code, 2, none, 1);
    }
    XSync(display_, False);
    XCloseDisplay(display_);
}

std::string XTestInputInjector::connect_locked() {
    if (display_ != nullptr) return "";
    display_ = open_x_display(display_name_);
    if (display_ == nullptr) return "no X display";
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return "the X server has no XTest extension";
    }
    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(display_, &min_code, &max_code);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    if (map != nullptr) {
        for (int code = min_code; code <= max_code; ++code) {
            bool empty = true;
            for (int level = 0; level < per_code; ++level)
                empty = empty && map[(code - min_code) * per_code + level] == NoSymbol;
            if (empty) spare_codes_.push_back(static_cast<unsigned char>(code));
        }
        XFree(map);
    }
    return "";
}

std::string XTestInputInjector::finish_locked(const char* what) {
    XSync(display_, False);
    return take_x_error() ? std::string(what) + " was refused by the X server" : "";
}

std::string XTestInputInjector::move_cursor(int x, int y) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    return finish_locked("pointer motion");
}

std::string XTestInputInjector::button(MouseButton button, bool down) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    XTestFakeButtonEvent(display_, button == MouseButton::Right ? 3 : 1, down ? True : False, CurrentTime);
    return finish_locked("mouse button");
}

std::string XTestInputInjector::wheel(int amount) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    // X turns the wheel in notches: buttons 4 (away from the user) and 5; a part of a notch is one.
    const unsigned wheel_button = amount > 0 ? 4 : 5;
    const int notches = std::max(1, std::abs(amount) / 120);
    for (int i = 0; i < notches; ++i) {
        XTestFakeButtonEvent(display_, wheel_button, True, CurrentTime);
        XTestFakeButtonEvent(display_, wheel_button, False, CurrentTime);
    }
    return finish_locked("mouse wheel");
}

std::string XTestInputInjector::press_key(Key key) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    // Letters and digits are Latin-1 key symbols: the lower-case letter is the unshifted key.
    const char* character = std::get_if<char>(&key);
    const unsigned long keysym =
        character ? static_cast<unsigned char>(*character) : named_keysym(std::get<NamedKey>(key));
    if (auto error = tap_keysym_locked(keysym); !error.empty()) return error;
    return finish_locked("key press");
}

std::string XTestInputInjector::modifier(Modifier modifier, bool down) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    // Only a key of the keyboard map counts as the modifier; a borrowed code would carry no modifier bit.
    const KeyCode code = XKeysymToKeycode(display_, modifier_keysym(modifier));
    if (code == 0) return "the keyboard map has no such modifier key";
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    return finish_locked("modifier key");
}

std::string XTestInputInjector::type_text(const std::u16string& text) {
    std::lock_guard lock(mutex_);
    if (auto error = connect_locked(); !error.empty()) return error;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (character >= 0xD800 && character < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        const unsigned long keysym = character_keysym(character);
        if (keysym == NoSymbol) continue;  // other control characters have no key
        if (auto error = tap_keysym_locked(keysym); !error.empty()) return error;
    }
    return finish_locked("typing");
}

std::string XTestInputInjector::tap_keysym_locked(unsigned long keysym) {
    KeyCode code = XKeysymToKeycode(display_, keysym);
    bool shifted = false;
    if (code != 0 && borrowed_.find(keysym) == borrowed_.end()) {
        // On the keyboard map: the first level needs no modifier, the second needs Shift.
        if (XkbKeycodeToKeysym(display_, code, 0, 0) != keysym) {
            shifted = XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
            if (!shifted) code = 0;  // only on a level we cannot reach simply
        }
    }
    if (code == 0) {
        const auto borrowed = borrowed_.find(keysym);
        if (borrowed != borrowed_.end()) {
            code = borrowed->second;
        } else {
            if (spare_codes_.empty()) return "no free key code for the character";
            code = spare_codes_[next_spare_++ % spare_codes_.size()];
            std::erase_if(borrowed_, [&](const auto& entry) { return entry.second == code; });
            KeySym both[2] = {keysym, keysym};  // the same symbol with and without Shift
            XChangeKeyboardMapping(display_, code, 2, both, 1);
            XSync(display_, False);
            borrowed_[keysym] = code;
        }
    }
    const KeyCode shift = shifted ? XKeysymToKeycode(display_, XK_Shift_L) : 0;
    if (shift != 0) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shift != 0) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    return "";
}

}  // namespace vopa::platform
