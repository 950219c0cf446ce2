#include "hub/platform/windows/send_input_injector.h"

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

std::string SendInputInjector::press_key(NamedKey key) {
    const WORD code = virtual_key(key);
    std::vector<INPUT> inputs{key_input(code, 0, 0), key_input(code, 0, KEYEVENTF_KEYUP)};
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
