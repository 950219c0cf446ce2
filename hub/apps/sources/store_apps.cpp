// Packaged (Store) apps of the shell's Apps folder.
#include "hub/apps/sources/store_apps.h"

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

// The walk goes recursively through everything below Assets and skips folders it may not read. An
// error while opening or stepping ends the walk and keeps the best file found so far; a missing
// Assets folder yields "".
std::string package_logo(const std::filesystem::path& install_folder) {
    if (install_folder.empty()) return {};
    std::error_code error;
    const std::filesystem::path assets = install_folder / "Assets";
    std::filesystem::recursive_directory_iterator it(assets, std::filesystem::directory_options::skip_permission_denied,
                                                     error),
        end;
    std::filesystem::path best;
    std::uintmax_t best_size = 0;
    // increment(error) is used instead of ++ so that a failing step sets error and stops the loop
    // rather than throwing.
    for (; !error && it != end; it.increment(error)) {
        const std::string name = to_lower_ascii(path_to_utf8(it->path().filename()));
        if (!(name.ends_with(".png") || name.ends_with(".jpg"))) continue;
        // Square44x44Logo and its scale variants contain "logo" as well.
        if (name.find("logo") == std::string::npos && name.find("applist") == std::string::npos) continue;
        std::error_code size_error;
        if (!it->is_regular_file(size_error)) continue;
        const std::uintmax_t size = it->file_size(size_error);
        if (size_error) continue;
        // The strictly larger file wins, so on equal sizes the first one met stays: two 1200-byte
        // logos keep the earlier one.
        if (best.empty() || size > best_size) {
            best = it->path();
            best_size = size;
        }
    }
    return best.empty() ? std::string() : path_to_utf8(best);
}

std::vector<AppRecord> store_apps(const RecordContext& context, const platform::AppShell& shell) {
    std::vector<AppRecord> apps;
    std::vector<platform::PackagedApp> packages;
    // A throwing listing is logged and turns this source into an empty list instead of passing the
    // exception on.
    try {
        packages = shell.packaged_apps();
    } catch (...) {
        log::warning("apps", "packaged apps not listed: " + log::current_exception_text());
        return apps;
    }
    for (const platform::PackagedApp& package : packages) {
        // A package whose name or id is blank after trimming is skipped; the id joined to
        // STORE_PREFIX becomes the record's target.
        if (trim(package.name).empty() || trim(package.app_id).empty()) continue;
        const std::string logo = package_logo(package.install_folder);
        AppRecord app = build_record(context, package.name, std::string(STORE_PREFIX) + package.app_id, SOURCE_STORE);
        // The logo is taken as the package names it, not as an icon location with an index.
        app.icon_source = logo;
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace vopa::apps
