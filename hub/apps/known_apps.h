// The short list of well-known apps at their usual install paths.
#pragma once

#include <vector>

#include "hub/apps/app_rules.h"

namespace vopa::apps {

// Records (source "Automatisch erkannt") of the known apps found, one per path, sorted by name.
std::vector<AppRecord> detect_known_apps(const RecordContext& context);

}  // namespace vopa::apps
