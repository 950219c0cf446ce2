// Known folders after the XDG base-directory rules, the user name and the locale from the environment.
#pragma once

#include "hub/platform/environment.h"
#include "hub/platform/system_info.h"

namespace vopa::platform {

class LinuxSystemInfo final : public SystemInfo {
  public:
    explicit LinuxSystemInfo(const Environment& env) : env_(env) {}
    std::filesystem::path roaming_app_data() const override;
    std::filesystem::path local_app_data() const override;
    std::filesystem::path home() const override;
    std::filesystem::path desktop() const override;
    std::filesystem::path start_menu_programs() const override;
    std::string user_name() const override;
    std::string locale_name() const override;

    // "de_DE.UTF-8" -> "de-DE"; "C" and "POSIX" -> "".
    static std::string locale_from_posix(const std::string& value);

  private:
    std::filesystem::path non_empty_dir(std::string_view variable,
                                        const std::filesystem::path& fallback) const;
    std::filesystem::path xdg_data_home() const;

    const Environment& env_;
};

}  // namespace vopa::platform
