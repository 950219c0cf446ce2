// Apps of the start menu and the desktop: the programs their shortcut files point at.
#pragma once

#include <filesystem>
#include <vector>

#include "hub/apps/app_rules.h"
#include "hub/platform/shortcuts.h"

namespace vopa::apps {

// Whether a shortcut starts one game through its launcher (Steam's rungameid, Epic's app links)
// rather than the launcher itself.
bool is_game_shortcut(std::string_view target, std::string_view arguments);

// Source "Startmenü": every .lnk below the folders (recursively) whose target is an existing program
// that is neither an uninstaller or the like nor a game shortcut.
std::vector<AppRecord> shortcut_apps(const RecordContext& context, const platform::Shortcuts& shortcuts,
                                     const std::vector<std::filesystem::path>& folders);

}  // namespace vopa::apps
