// Known folders, the user's name and the user's locale.
#pragma once

#include <filesystem>
#include <string>

namespace vopa::platform {

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // Base of per-user roaming application data (Windows %APPDATA%; Linux $APPDATA, else the XDG data home).
    virtual std::filesystem::path roaming_app_data() const = 0;
    // Base of per-user local application data (Windows %LOCALAPPDATA%; Linux $LOCALAPPDATA, else XDG data
    // home).
    virtual std::filesystem::path local_app_data() const = 0;
    virtual std::filesystem::path home() const = 0;
    virtual std::filesystem::path desktop() const = 0;
    // Folder of the user's start-menu programs (Linux: the user's applications folder).
    virtual std::filesystem::path start_menu_programs() const = 0;
    virtual std::string user_name() const = 0;
    // BCP 47 style name such as "de-DE"; empty when unknown.
    virtual std::string locale_name() const = 0;
};

}  // namespace vopa::platform
