// Ubisoft Connect: the launcher's install records in the machine's registry.
#pragma once

#include <string_view>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"
#include "hub/platform/registry.h"

namespace vopa::games {

// One game per install id whose folder exists, from the 32-bit key first, then the native one; the
// same id under both keys gives two records (de-duplication keeps one). `ubisoft_launcher` is the
// launcher's executable from the launcher map.
std::vector<Game> scan_ubisoft_installs(const platform::Environment& env, const platform::Registry& registry,
                                        std::string_view ubisoft_launcher);

}  // namespace vopa::games
