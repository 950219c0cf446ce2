// File icons looked up in the freedesktop hicolor icon theme and the pixmaps folders.
#pragma once

#include <string>
#include <vector>

#include "hub/platform/environment.h"
#include "hub/platform/exe_icons.h"
#include "hub/platform/system_info.h"

namespace vopa::platform {

// A ".desktop" file names its icon in its Icon= key (a theme name or an absolute path); any other file
// is known by its lowercased file name without extension. Only PNG icons are returned.
class IconThemeExeIcons final : public ExeIcons {
  public:
    IconThemeExeIcons(const Environment& env, const SystemInfo& system) : env_(env), system_(system) {}
    Bytes png_for(const std::filesystem::path& file) const override;

    // The data folders searched, most important first: $XDG_DATA_HOME, then each of $XDG_DATA_DIRS.
    std::vector<std::filesystem::path> data_dirs() const;

  private:
    Bytes lookup(const std::string& name) const;

    const Environment& env_;
    const SystemInfo& system_;
};

}  // namespace vopa::platform
