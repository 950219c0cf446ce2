// Linux has no start-menu shortcut files and no packaged Store apps: its apps are desktop entries,
// which the apps library reads from the XDG folders itself.
#pragma once

#include "hub/platform/app_shell.h"

namespace vopa::platform {

class NoAppShell final : public AppShell {
  public:
    std::vector<std::filesystem::path> shortcut_folders() const override { return {}; }
    std::vector<PackagedApp> packaged_apps() const override { return {}; }
};

}  // namespace vopa::platform
