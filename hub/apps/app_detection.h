// The full detection of installed apps: every source of this system, merged by identity.
#pragma once

#include <vector>

#include "hub/apps/app_rules.h"
#include "hub/platform/platform.h"

namespace vopa::apps {

// What the sources read: the registry, the shortcut files and the shell's packaged apps (Windows), the
// desktop entries (Linux). A source that fails contributes nothing.
std::vector<AppRecord> detect_all_installed_apps(const platform::Platform& platform, const std::string& now);

// What the host system adds to the registry, shortcut and Store sources (Linux: desktop entries).
std::vector<AppRecord> host_app_sources(const RecordContext& context, const platform::Platform& platform);

}  // namespace vopa::apps
