// Environment variables through GetEnvironmentVariableW (names compare case-insensitively).
#include "hub/platform/windows/windows_environment.h"

#include <windows.h>

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

std::optional<std::string> WindowsEnvironment::get(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const std::wstring wide_name = to_wide(name);
    std::wstring value(256, L'\0');
    while (true) {
        // A set but empty variable also answers 0; only the error code tells it from a missing one.
        SetLastError(ERROR_SUCCESS);
        DWORD length =
            GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return to_utf8(value);
        }
        value.resize(length);  // too small: `length` includes the terminator
    }
}

}  // namespace vopa::platform
