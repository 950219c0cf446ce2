// Error boxes through MessageBoxW (no owner window, OK button, error icon).
#pragma once

#include "hub/platform/message_box.h"

namespace vopa::platform {

class WindowsMessageBox final : public ErrorBox {
  public:
    void show_error(const std::string& title, const std::string& text) override;
};

}  // namespace vopa::platform
