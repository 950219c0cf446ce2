// Start-menu folders and packaged apps given by the test.
#pragma once

#include "hub/platform/app_shell.h"

namespace vopa::platform {

class FakeAppShell final : public AppShell {
  public:
    std::vector<std::filesystem::path> folders;
    std::vector<PackagedApp> packages;

    std::vector<std::filesystem::path> shortcut_folders() const override { return folders; }
    std::vector<PackagedApp> packaged_apps() const override { return packages; }
};

}  // namespace vopa::platform
