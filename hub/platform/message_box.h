// Modal error box for programs without a window of their own (the launcher, early start-up failures).
// Not called MessageBox: <windows.h> makes that name a macro.
#pragma once

#include <string>

namespace vopa::platform {

class ErrorBox {
  public:
    virtual ~ErrorBox() = default;
    virtual void show_error(const std::string& title, const std::string& text) = 0;
};

}  // namespace vopa::platform
