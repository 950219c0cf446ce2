// Input injection on Windows: the cursor put on the virtual desktop with SetCursorPos, buttons, wheel
// and keys through SendInput, text as Unicode key events (one per UTF-16 unit).
#pragma once

#include "hub/platform/input_injector.h"

namespace vopa::platform {

class SendInputInjector final : public InputInjector {
  public:
    std::string move_cursor(int x, int y) override;
    std::string button(MouseButton button, bool down) override;
    std::string wheel(int amount) override;
    std::string press_key(Key key) override;
    std::string modifier(Modifier modifier, bool down) override;
    std::string type_text(const std::u16string& text) override;
};

}  // namespace vopa::platform
