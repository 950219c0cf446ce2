// The short list of well-known apps at their usual install paths.
#include "hub/apps/known_apps.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/text.h"
#include "hub/foundation/paths.h"
#include "hub/platform/host_system.h"

namespace vopa::apps {

namespace {

// The base folders with the defaults Windows gives them.
std::string base(const platform::Environment& env, const char* name, const char* fallback) {
    auto value = env.get(name);
    return value && !value->empty() ? *value : std::string(fallback);
}

// The base folder and a relative part written with "\\", in the host's separators.
std::string join(const std::string& folder, std::string_view rest) {
    std::string part(rest);
    // On hosts other than Windows the backslashes of the relative part become "/", so
    // "FiveM\\FiveM.exe" turns into "FiveM/FiveM.exe". The base folder is used unchanged.
    if constexpr (!platform::WINDOWS_HOST) std::replace(part.begin(), part.end(), '\\', '/');
    constexpr char SEP = platform::PATH_SEPARATOR;
    if (folder.empty()) return {};  // no base folder: no candidate
    const char last = folder.back();
    // A separator is added only when the folder does not already end in one. So "C:\\Program
    // Files\\" and "C:\\Program Files" both give a single separator before the relative part.
    return folder + (last == '\\' || last == '/' ? std::string() : std::string(1, SEP)) + part;
}

// Discord keeps one folder per version: the highest folder name (in text order) first.
std::vector<std::string> discord_candidates(const std::string& local, const platform::Environment& env) {
    std::vector<std::string> found;
    std::error_code error;
    const std::filesystem::path folder = path_from_utf8(norm_path(join(local, "Discord"), env));
    std::filesystem::directory_iterator it(folder, error), end;
    // Any error, including a missing Discord folder, ends the loop quietly with what was found so
    // far, often nothing. Whether each Discord.exe exists is checked later by the caller.
    for (; !error && it != end; it.increment(error)) {
        const std::string name = path_to_utf8(it->path().filename());
        if (!name.starts_with("app-")) continue;
        found.push_back(path_to_utf8(it->path() / "Discord.exe"));
    }
    // Sorting through reverse iterators gives descending text order, so "app-1.0.9025" is tried
    // before "app-1.0.9013".
    std::sort(found.rbegin(), found.rend());
    return found;
}

}  // namespace

std::vector<AppRecord> detect_known_apps(const RecordContext& context) {
    const platform::Environment& env = context.env;
    // An unset or empty variable falls back to the default. For LOCALAPPDATA and APPDATA the
    // default is "", which makes join give empty candidates for those apps.
    const std::string program_files = base(env, "ProgramFiles", "C:\\Program Files");
    const std::string program_files_x86 = base(env, "ProgramFiles(x86)", "C:\\Program Files (x86)");
    const std::string local = base(env, "LOCALAPPDATA", "");
    const std::string roaming = base(env, "APPDATA", "");

    struct Known {
        const char* name;
        std::vector<std::string> candidates;
        const char* process;  // nullptr: the file name of the candidate found
    };
    // Apps are tried in table order, and each app's candidates in their listed order. A nullptr
    // process leaves the process name to make_app_record.
    const Known table[] = {
        {"Discord", discord_candidates(local, env), nullptr},
        {"FiveM", {join(local, "FiveM\\FiveM.exe"), join(local, "FiveM\\FiveM.app\\FiveM.exe")}, nullptr},
        {"BlueStacks 5",
         {join(program_files, "BlueStacks_nxt\\HD-Player.exe"), join(program_files_x86, "BlueStacks_nxt\\HD-Player.exe")},
         "HD-Player.exe"},
        {"OBS Studio",
         {join(program_files, "obs-studio\\bin\\64bit\\obs64.exe"),
          join(program_files_x86, "obs-studio\\bin\\64bit\\obs64.exe")},
         "obs64.exe"},
        {"Spotify", {join(roaming, "Spotify\\Spotify.exe"), join(local, "Spotify\\Spotify.exe")}, "Spotify.exe"},
        {"TeamSpeak 3",
         {join(program_files, "TeamSpeak 3 Client\\ts3client_win64.exe"),
          join(program_files_x86, "TeamSpeak 3 Client\\ts3client_win64.exe")},
         "ts3client_win64.exe"},
    };

    std::vector<AppRecord> apps;
    std::set<std::string> paths;
    for (const Known& known : table) {
        for (const std::string& candidate : known.candidates) {
            // Each candidate is normalised with the environment before the existence check, so the
            // stored path is the normalised one.
            const std::string path = norm_path(candidate, env);
            if (!is_existing_file(path)) continue;
            // Paths are compared case-insensitively. A path already taken by an earlier app yields
            // no second record.
            if (paths.insert(lower_text(path)).second) {
                AppRecord app = make_app_record(context, known.name, path, SOURCE_KNOWN);
                if (known.process != nullptr) app.process_name = known.process;
                apps.push_back(std::move(app));
            }
            // The search stops at the first existing candidate even when it was a duplicate, so
            // later candidates of that app are not tried.
            break;
        }
    }
    // The sort ignores case, and being stable it keeps table order for equal names.
    std::stable_sort(apps.begin(), apps.end(),
                     [](const AppRecord& a, const AppRecord& b) { return lower_text(a.name) < lower_text(b.name); });
    return apps;
}

}  // namespace vopa::apps
