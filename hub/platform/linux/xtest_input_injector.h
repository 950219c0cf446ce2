// Input injection on X11 through the XTest extension. Characters the keyboard map lacks are typed on
// spare key codes that are given the character's key symbol; those stay mapped until the injector
// goes, so a program that reads its key events late still sees the right character.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hub/platform/input_injector.h"

struct _XDisplay;  // Xlib's Display; its header defines macros (None, Status) that clash with C++ code

namespace vopa::platform {

class XTestInputInjector final : public InputInjector {
  public:
    explicit XTestInputInjector(std::string display = "");
    ~XTestInputInjector() override;

    std::string move_cursor(int x, int y) override;
    std::string button(MouseButton button, bool down) override;
    std::string wheel(int amount) override;
    std::string press_key(Key key) override;
    std::string modifier(Modifier modifier, bool down) override;
    std::string type_text(const std::u16string& text) override;

  private:
    std::string connect_locked();
    std::string tap_keysym_locked(unsigned long keysym);
    std::string finish_locked(const char* what);

    std::string display_name_;
    std::mutex mutex_;
    _XDisplay* display_ = nullptr;
    std::vector<unsigned char> spare_codes_;        // key codes without symbols, found at connect
    std::map<unsigned long, unsigned char> borrowed_;  // key symbol -> spare key code it was put on
    std::size_t next_spare_ = 0;
};

}  // namespace vopa::platform
