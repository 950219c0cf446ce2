// Error boxes on Linux: zenity or kdialog when one is installed and a display is there, and always a line
// on standard error (the only trace when the launcher runs without a desktop).
#pragma once

#include "hub/platform/environment.h"
#include "hub/platform/message_box.h"

namespace vopa::platform {

class DialogMessageBox final : public ErrorBox {
  public:
    explicit DialogMessageBox(const Environment& env) : env_(env) {}
    void show_error(const std::string& title, const std::string& text) override;

  private:
    const Environment& env_;
};

}  // namespace vopa::platform
