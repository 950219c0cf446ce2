// Synthetic mouse and keyboard input for remote control.
#pragma once

#include <string>

namespace vopa::platform {

enum class MouseButton { Left, Right, Middle };

class InputInjector {
  public:
    virtual ~InputInjector() = default;
    virtual bool move_cursor(int x, int y) = 0;
    virtual bool click(MouseButton button, bool double_click) = 0;
    virtual bool scroll(int steps) = 0;
    // A named key ("enter", "backspace", ...) pressed and released.
    virtual bool press_key(const std::string& key) = 0;
    // Unicode text typed as key events.
    virtual bool type_text(const std::string& utf8) = 0;
};

}  // namespace vopa::platform
