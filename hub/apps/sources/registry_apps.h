// Apps of the Windows registry: the uninstall records and the App Paths registrations, read from the
// user's and the machine's hive in the process's own, the 64-bit and the 32-bit view.
#pragma once

#include <vector>

#include "hub/apps/app_rules.h"
#include "hub/platform/registry.h"

namespace vopa::apps {

// Source "Installierte App": programs with a display name (system components left out) whose icon is
// their program, or whose install folder holds a likely one.
std::vector<AppRecord> uninstall_record_apps(const RecordContext& context, const platform::Registry& registry);
// Source "Windows App Path": registered programs that exist, named after their key.
std::vector<AppRecord> app_path_apps(const RecordContext& context, const platform::Registry& registry);

}  // namespace vopa::apps
