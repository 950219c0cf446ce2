// The apps of a Linux desktop: its desktop entries.
#include "hub/apps/app_detection.h"
#include "hub/apps/sources/linux/desktop_entries.h"

namespace vopa::apps {

std::vector<AppRecord> host_app_sources(const RecordContext& context, const platform::Platform& platform) {
    const DesktopFolders folders =
        desktop_folders(context.env, platform.system->home(), platform.system->desktop());
    return desktop_entry_apps(context, folders, path_lookup(context.env));
}

}  // namespace vopa::apps
