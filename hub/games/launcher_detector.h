// Finds the executables of the supported game launchers in their usual install locations.
#pragma once

#include <optional>
#include <string>

#include "hub/games/launcher_map.h"
#include "hub/platform/environment.h"
#include "hub/platform/registry.h"

namespace vopa::games {

class LauncherDetector {
  public:
    LauncherDetector(const platform::Environment& env, const platform::Registry& registry)
        : env_(env), registry_(registry) {}

    // Builds the launcher map afresh (nothing is cached between calls), keeps it in `launchers`
    // and returns it.
    LauncherMap detect();

    // The Steam folder the registry names (the user's SteamPath, else the machine's InstallPath).
    std::optional<std::string> steam_folder_from_registry() const;

    LauncherMap launchers;

  private:
    const platform::Environment& env_;
    const platform::Registry& registry_;
};

}  // namespace vopa::games
