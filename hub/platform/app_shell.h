// Where the desktop keeps the user's apps: the folders of start-menu and desktop shortcuts, and the
// packaged (Store) apps of the shell's Apps folder. Systems without these answer empty lists.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vopa::platform {

struct PackagedApp {
    std::string name;
    std::string app_id;                   // the AppUserModel id, "<family>!<app>"
    std::filesystem::path install_folder; // the package's folder; empty when unknown
};

class AppShell {
  public:
    virtual ~AppShell() = default;
    // The user's and the common start menu, the user's and the common desktop (each folder once).
    virtual std::vector<std::filesystem::path> shortcut_folders() const = 0;
    // The packaged apps of the current user as the shell's Apps folder lists them.
    virtual std::vector<PackagedApp> packaged_apps() const = 0;
};

}  // namespace vopa::platform
