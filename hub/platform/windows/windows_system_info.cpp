// Known folders (SHGetKnownFolderPath), the user's name (GetUserNameW) and locale (GetUserDefaultLocaleName).
#include "hub/platform/windows/windows_system_info.h"

// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <lmcons.h>
#include <shlobj.h>
// clang-format on

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

namespace fs = std::filesystem;

namespace {

// Empty when the folder is unknown to the system (e.g. a profile without a Desktop).
fs::path known_folder(REFKNOWNFOLDERID id) {
    PWSTR raw = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &raw)) && raw != nullptr) {
        folder = fs::path(raw);
    }
    CoTaskMemFree(raw);  // also required after a failed call
    return folder;
}

}  // namespace

fs::path WindowsSystemInfo::from_environment_or(std::string_view variable, const fs::path& fallback) const {
    auto value = env_.get(variable);
    if (value && !value->empty()) return fs::path(to_wide(*value));
    return fallback;
}

fs::path WindowsSystemInfo::roaming_app_data() const {
    return from_environment_or("APPDATA", known_folder(FOLDERID_RoamingAppData));
}

fs::path WindowsSystemInfo::local_app_data() const {
    return from_environment_or("LOCALAPPDATA", known_folder(FOLDERID_LocalAppData));
}

fs::path WindowsSystemInfo::home() const {
    fs::path profile = known_folder(FOLDERID_Profile);
    return profile.empty() ? from_environment_or("USERPROFILE", fs::path()) : profile;
}

fs::path WindowsSystemInfo::desktop() const {
    return known_folder(FOLDERID_Desktop);
}

fs::path WindowsSystemInfo::start_menu_programs() const {
    return known_folder(FOLDERID_Programs);
}

std::string WindowsSystemInfo::user_name() const {
    wchar_t name[UNLEN + 1] = {};
    DWORD size = UNLEN + 1;
    if (GetUserNameW(name, &size) && size > 0) return to_utf8(std::wstring_view(name, size - 1));
    auto variable = env_.get("USERNAME");
    return variable ? *variable : std::string();
}

std::string WindowsSystemInfo::locale_name() const {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) return {};
    return to_utf8(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

}  // namespace vopa::platform
