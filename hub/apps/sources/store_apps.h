// Packaged (Store) apps of the shell's Apps folder, started through their "shell:AppsFolder\" address.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hub/apps/app_rules.h"
#include "hub/platform/app_shell.h"

namespace vopa::apps {

// The largest .png or .jpg below the package's Assets folder whose name holds "Logo" or "AppList"
// (any letter case); "" when there is none.
std::string package_logo(const std::filesystem::path& install_folder);

// Source "Microsoft Store / Windows": one record per packaged app with a name and an id.
std::vector<AppRecord> store_apps(const RecordContext& context, const platform::AppShell& shell);

}  // namespace vopa::apps
