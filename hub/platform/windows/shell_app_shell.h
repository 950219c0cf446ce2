// Start-menu and desktop folders through SHGetKnownFolderPath, packaged apps through the shell's
// Apps folder (FOLDERID_AppsFolder) and the AppUserModel properties of its items.
#pragma once

#include "hub/platform/app_shell.h"

namespace vopa::platform {

class ShellAppShell final : public AppShell {
  public:
    std::vector<std::filesystem::path> shortcut_folders() const override;
    std::vector<PackagedApp> packaged_apps() const override;
};

}  // namespace vopa::platform
