// Windows has no apps beyond the registry, its shortcut files and the Store.
#include "hub/apps/app_detection.h"

namespace vopa::apps {

std::vector<AppRecord> host_app_sources(const RecordContext& /*context*/, const platform::Platform& /*platform*/) {
    return {};
}

}  // namespace vopa::apps
