// Opening files, folders, URIs and web pages through ShellExecuteExW.
#include "hub/platform/windows/windows_shell.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

namespace {

void shell_open(const std::string& target) {
    if (target.empty()) throw ShellError("Kein Ziel angegeben");
    const std::wstring file = to_wide(target);
    ComScope com;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // NOASYNC: the call completes before COM is released; FLAG_NO_UI: the caller shows its own error.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info)) throw ShellError(win32_error_text(GetLastError()));
}

}  // namespace

bool WindowsShell::is_web_address(const std::string& url) {
    const std::string head = to_lower_ascii(url.substr(0, 8));
    return (head.starts_with("http://") && url.size() > 7) ||
           (head.starts_with("https://") && url.size() > 8);
}

void WindowsShell::open(const std::string& target) {
    shell_open(target);
}

void WindowsShell::open_url(const std::string& url) {
    if (!is_web_address(url)) throw ShellError("Keine Webadresse: " + url);
    shell_open(url);
}

}  // namespace vopa::platform
