// Desktop and start-menu shortcuts as .lnk files through the shell's IShellLinkW object.
#include "hub/platform/windows/shell_link_shortcuts.h"

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
// clang-format on

#include "common/log.h"
#include "hub/platform/windows/com_ptr.h"
#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

namespace {

bool create_link(ComPtr<IShellLinkW>& link, ComPtr<IPersistFile>& file) {
    return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      link.out())) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out()));
}

template <typename Getter>
std::wstring text_of(Getter getter, int capacity) {
    std::wstring buffer(static_cast<std::size_t>(capacity), L'\0');
    if (FAILED(getter(buffer.data(), capacity))) return {};
    buffer.resize(wcsnlen(buffer.c_str(), buffer.size()));
    return buffer;
}

}  // namespace

bool ShellLinkShortcuts::write(const std::filesystem::path& file, const Shortcut& shortcut) {
    try {
        ComScope com;
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> persist;
        if (!create_link(link, persist)) return false;
        if (FAILED(link->SetPath(shortcut.target.c_str())) ||
            FAILED(link->SetArguments(to_wide(shortcut.arguments).c_str())) ||
            FAILED(link->SetWorkingDirectory(shortcut.working_dir.c_str())) ||
            FAILED(link->SetDescription(to_wide(shortcut.description).c_str()))) {
            return false;
        }
        if (!shortcut.icon.empty() && FAILED(link->SetIconLocation(shortcut.icon.c_str(), 0))) return false;
        return SUCCEEDED(persist->Save(file.c_str(), TRUE));
    } catch (...) {
        log::warning("shortcuts", "shortcut not written: " + log::current_exception_text());
        return false;
    }
}

std::optional<Shortcut> ShellLinkShortcuts::read(const std::filesystem::path& file) const {
    try {
        ComScope com;
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> persist;
        if (!create_link(link, persist) || FAILED(persist->Load(file.c_str(), STGM_READ)))
            return std::nullopt;
        Shortcut shortcut;
        // The raw path keeps environment references such as %ProgramFiles% as they were stored.
        shortcut.target = text_of(
            [&](LPWSTR out, int size) { return link->GetPath(out, size, nullptr, SLGP_RAWPATH); }, 32768);
        shortcut.arguments =
            to_utf8(text_of([&](LPWSTR out, int size) { return link->GetArguments(out, size); }, 32768));
        shortcut.working_dir =
            text_of([&](LPWSTR out, int size) { return link->GetWorkingDirectory(out, size); }, 32768);
        int index = 0;
        shortcut.icon =
            text_of([&](LPWSTR out, int size) { return link->GetIconLocation(out, size, &index); }, 32768);
        shortcut.description = to_utf8(
            text_of([&](LPWSTR out, int size) { return link->GetDescription(out, size); }, INFOTIPSIZE));
        return shortcut;
    } catch (...) {
        log::info("shortcuts", "shortcut not read: " + log::current_exception_text());
        return std::nullopt;
    }
}

}  // namespace vopa::platform
