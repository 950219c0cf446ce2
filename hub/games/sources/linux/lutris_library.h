// Lutris: the installed games of its game database (pga.db, SQLite), native and Flatpak.
#pragma once

#include <string>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games::linux_host {

// The databases that exist: ~/.local/share/lutris/pga.db (or under $XDG_DATA_HOME), then the Flatpak's.
std::vector<std::string> lutris_databases(const platform::Environment& env);

// One game per installed row whose directory exists, in id order, played and updated through
// "lutris:rungameid/<id>". The database is opened read-only; a missing, locked or broken database, or
// one without the expected table, adds nothing.
std::vector<Game> scan_lutris(const platform::Environment& env);

}  // namespace vopa::games::linux_host
