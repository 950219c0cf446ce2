// Error boxes through MessageBoxW (no owner window, OK button, error icon).
#include "hub/platform/windows/windows_message_box.h"

#include <windows.h>

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

void WindowsMessageBox::show_error(const std::string& title, const std::string& text) {
    ::MessageBoxW(nullptr, to_wide(text).c_str(), to_wide(title).c_str(),
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace vopa::platform
