// Per-process shell identity on Windows: the taskbar's AppUserModelID and per-monitor DPI awareness.
#include "hub/platform/process_identity.h"

#include <cstdio>

// clang-format off
#include <windows.h>
#include <shobjidl.h>
// clang-format on

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

bool set_app_user_model_id(const std::string& app_id) {
    return SUCCEEDED(SetCurrentProcessExplicitAppUserModelID(to_wide(app_id).c_str()));
}

bool enable_dpi_awareness() {
    // Looked up at run time: SetProcessDpiAwarenessContext exists from Windows 10 1703 on.
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll"); user32 != nullptr) {
        auto set_context = reinterpret_cast<SetContext>(
            reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
        // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
        if (set_context != nullptr && set_context(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))))
            return true;
    }
    return SetProcessDPIAware() != FALSE;
}

void attach_parent_console() {
    const auto leads_somewhere = [](DWORD which) {
        HANDLE handle = GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
               GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    if (leads_somewhere(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
}

}  // namespace vopa::platform
