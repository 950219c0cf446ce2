#include "hub/platform/windows/send_input_injector.h"

#include <cctype>
#include <vector>

#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

namespace {

std::string send(std::vector<INPUT>& inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent == inputs.size()) return "";
    return "SendInput: " + win32_error_text(GetLastError());
}

INPUT mouse_input(DWORD flags, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    return input;
}

INPUT key_input(WORD virtual_key, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

WORD virtual_key(NamedKey key) {
    switch (key) {
        case NamedKey::Enter: return VK_RETURN;
        case NamedKey::Backspace: return VK_BACK;
        case NamedKey::Esc: return VK_ESCAPE;
        case NamedKey::Tab: return VK_TAB;
        case NamedKey::Delete: return VK_DELETE;
        case NamedKey::Home: return VK_HOME;
        case NamedKey::End: return VK_END;
        case NamedKey::Left: return VK_LEFT;
        case NamedKey::Up: return VK_UP;
        case NamedKey::Right: return VK_RIGHT;
        case NamedKey::Down: return VK_DOWN;
        case NamedKey::Space: return VK_SPACE;
    }
    return 0;
}

// Keys that sit in the extended part of the keyboard: without the flag, Windows takes an arrow under
// Shift for the number pad's and the Windows key for nothing.
bool extended(WORD virtual_key) {
    switch (virtual_key) {
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_LWIN:
            return true;
        default:
            return false;
    }
}

WORD modifier_key(Modifier modifier) {
    switch (modifier) {
        case Modifier::Ctrl:
            return VK_LCONTROL;
        case Modifier::Alt:
            return VK_LMENU;
        case Modifier::Shift:
            return VK_LSHIFT;
        case Modifier::Win:
            return VK_LWIN;
    }
    return 0;
}

// A key event by virtual key, with the scan code of the keyboard layout (programs that read scan codes
// see the key as typed).
INPUT virtual_key_input(WORD code, bool down) {
    const auto scan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
    return key_input(code, scan, (down ? 0 : KEYEVENTF_KEYUP) | (extended(code) ? KEYEVENTF_EXTENDEDKEY : 0));
}

}  // namespace

std::string SendInputInjector::move_cursor(int x, int y) {
    if (SetCursorPos(x, y)) return "";
    return "SetCursorPos: " + win32_error_text(GetLastError());
}

std::string SendInputInjector::button(MouseButton button, bool down) {
    const DWORD flags = button == MouseButton::Right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                                                     : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    std::vector<INPUT> inputs{mouse_input(flags)};
    return send(inputs);
}

std::string SendInputInjector::wheel(int amount) {
    std::vector<INPUT> inputs{mouse_input(MOUSEEVENTF_WHEEL, static_cast<DWORD>(amount))};
    return send(inputs);
}

std::string SendInputInjector::press_key(Key key) {
    // The virtual keys of letters and digits are their upper-case ASCII codes.
    const char* character = std::get_if<char>(&key);
    const WORD code = character ? static_cast<WORD>(std::toupper(static_cast<unsigned char>(*character)))
                                : virtual_key(std::get<NamedKey>(key));
    std::vector<INPUT> inputs{virtual_key_input(code, true), virtual_key_input(code, false)};
    return send(inputs);
}

std::string SendInputInjector::modifier(Modifier modifier, bool down) {
    std::vector<INPUT> inputs{virtual_key_input(modifier_key(modifier), down)};
    return send(inputs);
}

std::string SendInputInjector::type_text(const std::u16string& text) {
    std::vector<INPUT> inputs;
    inputs.reserve(text.size() * 2);
    for (char16_t unit : text) {
        inputs.push_back(key_input(0, unit, KEYEVENTF_UNICODE));
        inputs.push_back(key_input(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    if (inputs.empty()) return "";
    return send(inputs);
}

}  // namespace vopa::platform
