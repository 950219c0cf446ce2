// The full detection of installed apps.
#include "hub/apps/app_detection.h"

#include "common/log.h"
#include "hub/apps/sources/registry_apps.h"
#include "hub/apps/sources/shortcut_apps.h"
#include "hub/apps/sources/store_apps.h"

namespace vopa::apps {

namespace {

template <typename Source>
void add_source(std::vector<AppRecord>& all, const char* name, Source source) {
    try {
        std::vector<AppRecord> found = source();
        all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    } catch (const std::exception& error) {
        log::warning("apps", std::string(name) + " not read: " + error.what());
    } catch (...) {
        log::warning("apps", std::string(name) + " not read");
    }
}

}  // namespace

std::vector<AppRecord> detect_all_installed_apps(const platform::Platform& platform, const std::string& now) {
    const RecordContext context{*platform.environment, *platform.crypto, now};
    std::vector<AppRecord> all;
    if (platform.registry) {
        add_source(all, "uninstall records", [&] { return uninstall_record_apps(context, *platform.registry); });
        add_source(all, "App Paths", [&] { return app_path_apps(context, *platform.registry); });
    }
    if (platform.shortcuts && platform.app_shell) {
        add_source(all, "shortcuts",
                   [&] { return shortcut_apps(context, *platform.shortcuts, platform.app_shell->shortcut_folders()); });
    }
    if (platform.app_shell) add_source(all, "Store apps", [&] { return store_apps(context, *platform.app_shell); });
    add_source(all, "desktop entries", [&] { return host_app_sources(context, platform); });
    return dedupe_apps(std::move(all));
}

}  // namespace vopa::apps
