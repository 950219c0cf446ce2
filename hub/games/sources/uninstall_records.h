// Games known only from the Windows uninstall records, kept when their publisher belongs to one of the
// launchers (EA, Rockstar, Ubisoft, GOG/CD Projekt, Blizzard/Activision).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/games/game.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/environment.h"
#include "hub/platform/registry.h"

namespace vopa::games {

// One uninstall subkey with a non-empty display name.
struct UninstallEntry {
    std::string name;
    std::string publisher;
    std::string install;  // InstallLocation, normalised
    std::string icon;     // DisplayIcon as written
    std::string sub;      // the subkey's name
};

// Entries of the machine's native and 32-bit keys, then the user's key, in that order.
std::vector<UninstallEntry> read_uninstall_entries(const platform::Environment& env,
                                                   const platform::Registry& registry);

// The launcher a publisher belongs to, or "" when it belongs to none.
std::string_view launcher_for_publisher(std::string_view publisher);

std::vector<Game> scan_uninstall_records(const platform::Environment& env, const platform::Registry& registry,
                                         const LauncherMap& launchers);

}  // namespace vopa::games
