// Desktop shortcuts (Windows .lnk through IShellLinkW; Linux freedesktop .desktop files).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vopa::platform {

struct Shortcut {
    std::filesystem::path target;
    std::string arguments;
    std::filesystem::path working_dir;
    std::filesystem::path icon;
    std::string description;
};

class Shortcuts {
  public:
    virtual ~Shortcuts() = default;
    // Creates or replaces the shortcut file; false on failure.
    virtual bool write(const std::filesystem::path& file, const Shortcut& shortcut) = 0;
    virtual std::optional<Shortcut> read(const std::filesystem::path& file) const = 0;
};

}  // namespace vopa::platform
