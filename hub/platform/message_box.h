// Modal error box for programs without a window of their own (the launcher, early start-up failures).
#pragma once

#include <string>

namespace vopa::platform {

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void show_error(const std::string& title, const std::string& text) = 0;
};

}  // namespace vopa::platform
