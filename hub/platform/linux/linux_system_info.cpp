// Known folders after the XDG base-directory rules, the user name and the locale from the environment.
#include "hub/platform/linux/linux_system_info.h"

#include <pwd.h>
#include <unistd.h>

namespace vopa::platform {

namespace fs = std::filesystem;

fs::path LinuxSystemInfo::non_empty_dir(std::string_view variable, const fs::path& fallback) const {
    auto value = env_.get(variable);
    return value && !value->empty() ? fs::path(*value) : fallback;
}

fs::path LinuxSystemInfo::home() const {
    if (auto value = env_.get("HOME"); value && !value->empty()) return *value;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return "/";
}

fs::path LinuxSystemInfo::xdg_data_home() const {
    return non_empty_dir("XDG_DATA_HOME", home() / ".local" / "share");
}

fs::path LinuxSystemInfo::roaming_app_data() const {
    return non_empty_dir("APPDATA", xdg_data_home());
}

fs::path LinuxSystemInfo::local_app_data() const {
    return non_empty_dir("LOCALAPPDATA", xdg_data_home());
}

fs::path LinuxSystemInfo::desktop() const {
    return non_empty_dir("XDG_DESKTOP_DIR", home() / "Desktop");
}

fs::path LinuxSystemInfo::start_menu_programs() const {
    return xdg_data_home() / "applications";
}

std::string LinuxSystemInfo::user_name() const {
    if (auto value = env_.get("USER"); value && !value->empty()) return *value;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr) return pw->pw_name;
    return {};
}

std::string LinuxSystemInfo::locale_from_posix(const std::string& value) {
    std::string name = value.substr(0, value.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

std::string LinuxSystemInfo::locale_name() const {
    // Same precedence as the C library: LC_ALL, then LC_MESSAGES, then LANG.
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = env_.get(variable); value && !value->empty()) return locale_from_posix(*value);
    }
    return {};
}

}  // namespace vopa::platform
