// Games in the user's own folders: each folder and each of its direct subfolders that holds an
// executable (directly or in one of the usual binary subfolders) becomes a game.
#pragma once

#include <string>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games {

std::vector<Game> scan_manual_folders(const platform::Environment& env,
                                      const std::vector<std::string>& folders);

}  // namespace vopa::games
