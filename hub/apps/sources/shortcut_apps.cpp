// Apps of the start menu and the desktop.
#include "hub/apps/sources/shortcut_apps.h"

#include <algorithm>
#include <set>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

// Lower-case file names, compared with the lower-cased file name of the shortcut's target.
constexpr std::string_view LAUNCHERS[] = {"steam.exe", "epicgameslauncher.exe", "upc.exe", "ubisoftconnect.exe"};
constexpr std::string_view GAME_ARGUMENTS[] = {"rungameid", "-applaunch", "com.epicgames.launcher://apps/"};

std::vector<std::filesystem::path> link_files(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> files;
    std::set<std::filesystem::path> seen;
    for (const std::filesystem::path& folder : folders) {
        // Empty folders and folders already listed are skipped. An iteration error quietly stops
        // that folder, keeping the files found so far.
        if (folder.empty() || !seen.insert(folder).second) continue;
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, error),
            end;
        for (; !error && it != end; it.increment(error)) {
            // The extension test ignores ASCII case, so ".LNK" also counts. Files come in
            // iteration order, unsorted.
            const std::string extension = to_lower_ascii(path_to_utf8(it->path().extension()));
            std::error_code type_error;
            if (extension == ".lnk" && it->is_regular_file(type_error)) files.push_back(it->path());
        }
    }
    return files;
}

}  // namespace

bool is_game_shortcut(std::string_view target, std::string_view arguments) {
    const std::string file = lower_text(file_name_of(target));
    if (std::find(std::begin(LAUNCHERS), std::end(LAUNCHERS), file) == std::end(LAUNCHERS)) return false;
    const std::string args = lower_text(arguments);
    return std::any_of(std::begin(GAME_ARGUMENTS), std::end(GAME_ARGUMENTS),
                       [&](std::string_view word) { return args.find(word) != std::string::npos; });
}

std::vector<AppRecord> shortcut_apps(const RecordContext& context, const platform::Shortcuts& shortcuts,
                                     const std::vector<std::filesystem::path>& folders) {
    std::vector<AppRecord> apps;
    for (const std::filesystem::path& file : link_files(folders)) {
        std::optional<platform::Shortcut> shortcut;
        try {
            // A shortcut that fails to read is logged and skipped, and the scan goes on.
            shortcut = shortcuts.read(file);
        } catch (...) {
            log::info("apps", "shortcut not read: " + log::current_exception_text());
            continue;
        }
        if (!shortcut || shortcut->target.empty()) continue;
        const std::string target = norm_path(path_to_utf8(shortcut->target), context.env);
        std::error_code error;
        // The target must be an existing regular .exe file that is not unwanted and not a launcher
        // starting a game.
        if (!to_lower_ascii(target).ends_with(".exe") ||
            !std::filesystem::is_regular_file(path_from_utf8(target), error) ||
            is_unwanted_file(file_name_of(target)) || is_game_shortcut(target, shortcut->arguments))
            continue;
        // The shortcut's own file name names the app, for example "OBS Studio.lnk" gives "OBS
        // Studio". A blank name falls back to the target's stem.
        std::string name = path_to_utf8(file.stem());
        if (trim(name).empty()) name = stem_of(file_name_of(target));
        std::vector<std::string> args;
        // The whole argument string is kept as a single element, not split into words.
        if (!shortcut->arguments.empty()) args.push_back(shortcut->arguments);
        const std::string icon = path_to_utf8(shortcut->icon);
        // An icon that is blank after trimming falls back to the target.
        apps.push_back(build_record(context, name, target, SOURCE_START_MENU, std::move(args),
                                    trim(icon).empty() ? target : icon));
    }
    return apps;
}

}  // namespace vopa::apps
