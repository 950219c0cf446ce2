// The launcher's folders and files, derived from the environment, and the path comparison it relies on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "hub/platform/environment.h"

namespace vopa::launcher {

namespace fs = std::filesystem;

struct InstallPaths {
    fs::path local_base;      // <LOCALAPPDATA or APPDATA or the fallback>/VopaGameHub
    fs::path roaming_base;    // the hub's data folder: <APPDATA>/VopaGameHub, else the roaming fallback
    fs::path installed_exe;   // <local base>/App/<installed name>
    fs::path payload_folder;  // <local base>/Internal/<payload version>
    fs::path settings_file;   // <roaming base>/settings.json

    // `fallback_base` serves when LOCALAPPDATA and APPDATA are both empty; `roaming_fallback_base` when
    // APPDATA is empty (an empty one means the local base).
    static InstallPaths from(const platform::Environment& env, const fs::path& fallback_base,
                             const fs::path& roaming_fallback_base, std::string_view installed_exe_name);
};

// Absolute (when that works) and lexically clean: no "." or ".." elements, no doubled or trailing separators.
fs::path clean_path(const fs::path& path);

// The path as UTF-8 text with forward slashes.
std::string utf8_of(const fs::path& path);

// A path from UTF-8 text (the system's code page plays no part).
fs::path path_from_utf8(std::string_view text);

// Whether two paths name the same file after cleaning; `case_insensitive` compares with case folding.
bool same_path(const fs::path& a, const fs::path& b, bool case_insensitive);

}  // namespace vopa::launcher
