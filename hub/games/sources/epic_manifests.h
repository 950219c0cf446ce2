// Epic Games: the launcher's install manifests (*.item, JSON) in the machine-wide data folder.
#pragma once

#include <string_view>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games {

// The folder holding the manifests: %PROGRAMDATA%\Epic\EpicGamesLauncher\Data\Manifests.
std::string epic_manifest_folder(const platform::Environment& env);

// One game per readable manifest whose install folder exists, in listing order. `epic_launcher` is
// the launcher's executable from the launcher map (the update target), "" when it was not found.
std::vector<Game> scan_epic_manifests(const platform::Environment& env, std::string_view epic_launcher);

}  // namespace vopa::games
