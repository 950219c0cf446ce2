// Apps of the uninstall records and the App Paths registrations.
#include "hub/apps/sources/registry_apps.h"

#include <filesystem>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

using platform::RegistryRoot;
using platform::RegistryView;

// Both hives are read in all three views. Nothing here merges records found in more than one view,
// so the same app can appear several times.
constexpr RegistryRoot HIVES[] = {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine};
constexpr RegistryView VIEWS[] = {RegistryView::Default, RegistryView::Registry64, RegistryView::Registry32};
constexpr const char* UNINSTALL_KEY = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const char* APP_PATHS_KEY = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// A text value; "" when missing, unreadable or of another type.
std::string text_value(const platform::Registry& registry, RegistryRoot root, const std::string& key,
                       const std::string& name, RegistryView view) {
    // Exceptions from the read are logged and turned into "". A value of another type, such as a
    // number, also gives "".
    try {
        auto value = registry.read(root, key, name, view);
        if (!value) return {};
        if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    } catch (...) {
        log::info("apps", "registry value not read: " + log::current_exception_text());
    }
    return {};
}

std::vector<std::string> subkeys(const platform::Registry& registry, RegistryRoot root, const char* key,
                                 RegistryView view) {
    // A failing listing is logged and gives no subkeys, so that hive and view are skipped while
    // the others are still scanned.
    try {
        return registry.subkeys(root, key, view);
    } catch (...) {
        log::info("apps", "registry keys not listed: " + log::current_exception_text());
        return {};
    }
}

bool ends_with_exe(std::string_view path) {
    // The suffix test ignores ASCII case, so ".EXE" also counts.
    return to_lower_ascii(path).ends_with(".exe");
}

}  // namespace

std::vector<AppRecord> uninstall_record_apps(const RecordContext& context, const platform::Registry& registry) {
    std::vector<AppRecord> apps;
    for (RegistryRoot root : HIVES) {
        for (RegistryView view : VIEWS) {
            for (const std::string& sub : subkeys(registry, root, UNINSTALL_KEY, view)) {
                const std::string key = std::string(UNINSTALL_KEY) + "\\" + sub;
                // The display name is trimmed, and entries without one are skipped before any
                // other value is read.
                const std::string name(trim(text_value(registry, root, key, "DisplayName", view)));
                if (name.empty()) continue;
                // Only the number 1 marks a system component; a text there is not one.
                try {
                    auto component = registry.read(root, key, "SystemComponent", view);
                    if (component) {
                        // Only a numeric 1 is skipped; 0, a missing value or a text value keeps
                        // the entry. A read error is logged and the entry is kept as well.
                        if (const auto* number = std::get_if<std::uint64_t>(&*component); number && *number == 1)
                            continue;
                    }
                } catch (...) {
                    log::info("apps", "registry value not read: " + log::current_exception_text());
                }
                const std::string icon = clean_icon_location(text_value(registry, root, key, "DisplayIcon", view),
                                                             context.env);
                const std::string folder = norm_path(text_value(registry, root, key, "InstallLocation", view),
                                                     context.env);
                std::string target;
                // The icon becomes the target when it names an existing .exe. Otherwise a program
                // is guessed inside InstallLocation. When neither gives one, the entry is dropped.
                if (ends_with_exe(icon) && is_existing_file(icon)) {
                    target = icon;
                } else if (!folder.empty()) {
                    target = guess_app_executable(folder, name, context.env);
                }
                if (target.empty()) continue;
                // The icon falls back to the target when DisplayIcon is empty.
                apps.push_back(build_record(context, name, target, SOURCE_INSTALLED, {}, icon.empty() ? target : icon));
            }
        }
    }
    return apps;
}

std::vector<AppRecord> app_path_apps(const RecordContext& context, const platform::Registry& registry) {
    std::vector<AppRecord> apps;
    for (RegistryRoot root : HIVES) {
        for (RegistryView view : VIEWS) {
            for (const std::string& sub : subkeys(registry, root, APP_PATHS_KEY, view)) {
                const std::string key = std::string(APP_PATHS_KEY) + "\\" + sub;
                // The key's default value, the one with the empty name, holds the registered
                // program path.
                const std::string path = clean_icon_location(text_value(registry, root, key, "", view), context.env);
                if (!ends_with_exe(path) || !is_existing_file(path) || is_unwanted_file(file_name_of(path))) continue;
                // The record is named from the subkey through stem_of, not from the program file.
                apps.push_back(build_record(context, stem_of(sub), path, SOURCE_APP_PATH, {}, path));
            }
        }
    }
    return apps;
}

}  // namespace vopa::apps
