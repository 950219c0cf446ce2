// Readable texts of Win32 error codes, and COM set-up for the calling thread.
#include "hub/platform/windows/win32_error.h"

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

std::string win32_error_text(DWORD code) {
    LPWSTR buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer != nullptr) text = to_utf8(std::wstring_view(buffer, length));
    LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text.empty() ? "Fehler " + std::to_string(code) : text;
}

ComScope::ComScope(DWORD mode) {
    const HRESULT result = CoInitializeEx(nullptr, mode);
    initialised_ = SUCCEEDED(result);  // S_FALSE (already initialised) must be balanced as well
}

ComScope::~ComScope() {
    if (initialised_) CoUninitialize();
}

}  // namespace vopa::platform
