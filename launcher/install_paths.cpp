// The launcher's folders and files, derived from the environment, and the path comparison it relies on.
#include "launcher/install_paths.h"

#include "common/text.h"
#include "launcher/launcher_texts.h"

namespace vopa::launcher {

namespace {

constexpr std::string_view BASE_FOLDER = "VopaGameHub";

// A variable that is missing or only white space gives an empty path, which the caller takes as
// the cue for its next fallback.
fs::path variable_base(const platform::Environment& env, std::string_view name) {
    auto value = env.get(name);
    if (!value || trim(*value).empty()) return {};
    return path_from_utf8(*value) / BASE_FOLDER;
}

}  // namespace

std::string utf8_of(const fs::path& path) {
    // The generic form writes '/' separators, so the text is the same whatever the native
    // separator; the char8_t bytes are copied over unchanged.
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

fs::path path_from_utf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

InstallPaths InstallPaths::from(const platform::Environment& env, const fs::path& fallback_base,
                                const fs::path& roaming_fallback_base, std::string_view installed_exe_name) {
    InstallPaths paths;
    // Local folder: LOCALAPPDATA, else APPDATA, else the fallback. With only APPDATA = "D:\R" set
    // and no roaming fallback, both bases become "D:\R\VopaGameHub".
    paths.local_base = variable_base(env, "LOCALAPPDATA");
    if (paths.local_base.empty()) paths.local_base = variable_base(env, "APPDATA");
    if (paths.local_base.empty()) paths.local_base = fallback_base / BASE_FOLDER;
    paths.local_base = paths.local_base.lexically_normal();
    paths.roaming_base = variable_base(env, "APPDATA");
    // Roaming folder: APPDATA, else the roaming fallback, else the local folder when no roaming
    // fallback was given.
    if (paths.roaming_base.empty())
        paths.roaming_base =
            roaming_fallback_base.empty() ? paths.local_base : roaming_fallback_base / BASE_FOLDER;
    paths.roaming_base = paths.roaming_base.lexically_normal();
    paths.installed_exe = paths.local_base / "App" / fs::path(std::string(installed_exe_name));
    // Each PAYLOAD_VERSION gets its own payload folder under "Internal".
    paths.payload_folder = paths.local_base / "Internal" / std::string(PAYLOAD_VERSION);
    paths.settings_file = paths.roaming_base / std::string(SETTINGS_FILE);
    return paths;
}

fs::path clean_path(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // If the absolute form cannot be built, the path is normalised as it was given.
    fs::path clean = (error ? path : absolute).lexically_normal();
    // "C:\App\" and "C:\App" name the same folder; a root keeps its separator.
    if (!clean.has_filename() && clean.has_relative_path()) clean = clean.parent_path();
    return clean;
}

bool same_path(const fs::path& a, const fs::path& b, bool case_insensitive) {
    const std::string left = utf8_of(clean_path(a));
    const std::string right = utf8_of(clean_path(b));
    // Both sides are compared as generic UTF-8 text; with `case_insensitive` they are lowered with
    // lower_text first.
    if (case_insensitive) return lower_text(left) == lower_text(right);
    return left == right;
}

}  // namespace vopa::launcher
