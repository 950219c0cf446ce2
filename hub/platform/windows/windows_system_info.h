// Known folders (SHGetKnownFolderPath), the user's name (GetUserNameW) and locale (GetUserDefaultLocaleName).
#pragma once

#include "hub/platform/environment.h"
#include "hub/platform/system_info.h"

namespace vopa::platform {

// The two application-data bases follow %APPDATA% and %LOCALAPPDATA% when they are set, as every
// other part of the hub does, and fall back to the known folders.
class WindowsSystemInfo final : public SystemInfo {
  public:
    explicit WindowsSystemInfo(const Environment& env) : env_(env) {}
    std::filesystem::path roaming_app_data() const override;
    std::filesystem::path local_app_data() const override;
    std::filesystem::path home() const override;
    std::filesystem::path desktop() const override;
    std::filesystem::path start_menu_programs() const override;
    std::string user_name() const override;
    std::string locale_name() const override;

  private:
    std::filesystem::path from_environment_or(std::string_view variable,
                                              const std::filesystem::path& fallback) const;

    const Environment& env_;
};

}  // namespace vopa::platform
