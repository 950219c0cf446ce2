// The per-user folders the Linux game sources read, programs on PATH, and native game executables.
#include "hub/games/sources/linux/linux_folders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "common/text.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/guess_executable.h"

namespace vopa::games::linux_host {

namespace {

namespace fs = std::filesystem;

// An unset or relative value is treated like an unset one and gives "", so later joins never
// produce a path relative to the working folder.
std::string absolute_variable(const platform::Environment& env, const char* name) {
    auto value = env.get(name);
    if (!value || !is_absolute_path(*value)) return {};
    return norm_path(*value, env);
}

// The parts of a colon-separated list such as $PATH, empty parts included.
std::vector<std::string> split_list(std::string_view text) {
    // For example, "/usr/bin::/bin" gives "/usr/bin", "", "/bin", and "" gives a single empty
    // part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(':', start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// stat follows symbolic links, so a link to a program counts. Any one execute bit is enough;
// whether the current user may run the file is not checked.
bool is_executable_file(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// Reads the first four bytes and compares them with the ELF signature; a file shorter than four
// bytes fails the read and counts as not ELF.
bool is_elf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 4> magic{};
    return in.read(magic.data(), magic.size()) && std::string_view(magic.data(), 4) ==
                                                      "\x7f"
                                                      "ELF";
}

// Shared libraries can carry the executable bit; they stay candidates of last resort.
bool is_library(std::string_view lower_name) {
    // Expects a lowercased name and matches both "libfoo.so" and versioned names such as
    // "libfoo.so.1".
    return lower_name.ends_with(".so") || lower_name.find(".so.") != std::string_view::npos;
}

}  // namespace

std::string home_folder(const platform::Environment& env) {
    return absolute_variable(env, "HOME");
}

// XDG_DATA_HOME wins when it is absolute; otherwise $HOME/.local/share is used, and "" when HOME
// is unusable.
std::string data_home(const platform::Environment& env) {
    std::string folder = absolute_variable(env, "XDG_DATA_HOME");
    if (!folder.empty()) return folder;
    const std::string home = home_folder(env);
    return home.empty() ? std::string() : join_path(home, ".local/share");
}

std::string config_home(const platform::Environment& env) {
    std::string folder = absolute_variable(env, "XDG_CONFIG_HOME");
    if (!folder.empty()) return folder;
    const std::string home = home_folder(env);
    return home.empty() ? std::string() : join_path(home, ".config");
}

// Gives $HOME/.var/app/<app_id> without checking that it exists; callers test it.
std::string flatpak_app_folder(const platform::Environment& env, std::string_view app_id) {
    const std::string home = home_folder(env);
    return home.empty() ? std::string() : join_path(join_path(home, ".var/app"), app_id);
}

// Returns the first executable match in PATH order, as a shell lookup would, or "" when PATH is
// unset or nothing matches.
std::string find_on_path(const platform::Environment& env, std::string_view name) {
    auto path = env.get("PATH");
    if (!path) return {};
    for (const std::string& folder : split_list(*path)) {
        if (!is_absolute_path(folder)) continue;  // "" or relative entries would search the working folder
        const std::string candidate = join_path(folder, name);
        if (is_executable_file(candidate)) return candidate;
    }
    return {};
}

// The user's export folder is searched before the system ones from XDG_DATA_DIRS. For example,
// "/var/lib/flatpak/exports/share" leads to "/var/lib/flatpak/exports/bin".
std::string flatpak_export(const platform::Environment& env, std::string_view app_id) {
    std::vector<std::string> bins;
    if (const std::string data = data_home(env); !data.empty())
        bins.push_back(join_path(data, "flatpak/exports/bin"));
    if (auto dirs = env.get("XDG_DATA_DIRS")) {
        for (const std::string& dir : split_list(*dirs)) {
            // The system installation adds ".../flatpak/exports/share"; its programs sit beside it in "bin".
            const std::string folder = norm_path(dir, env);
            if (is_absolute_path(folder) && folder.ends_with("/flatpak/exports/share"))
                bins.push_back(join_path(parent_folder(folder), "bin"));
        }
    }
    for (const std::string& bin : bins) {
        const std::string candidate = join_path(bin, app_id);
        if (is_executable_file(candidate)) return candidate;
    }
    return {};
}

// Keeps each path's first occurrence in input order. Two paths match when their strings are equal
// or they name the same filesystem object; a comparison error, such as a missing path, counts as
// no match.
std::vector<std::string> unique_locations(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& path : paths) {
        const bool seen = std::any_of(out.begin(), out.end(), [&](const std::string& other) {
            if (other == path) return true;
            std::error_code error;
            return fs::equivalent(native_path(other), native_path(path), error);
        });
        if (!seen) out.push_back(path);
    }
    return out;
}

std::string guess_linux_executable(const platform::Environment& env, std::string_view install_dir) {
    const std::string dir = norm_path(install_dir, env);
    if (!is_folder(dir)) return {};
    // One pass over the same folders as the Windows search, in its order, keeps the best native program
    // and the best .exe (scored as the Windows search scores them, so the .exe is the one it would pick).
    struct Best {
        std::string path;
        int score = 0;
        // The first offer is always taken, whatever its score; later ones replace it only with a
        // strictly higher score, so ties keep the earliest candidate.
        void offer(std::string candidate, int candidate_score) {
            if (path.empty() || candidate_score > score) {
                path = std::move(candidate);
                score = candidate_score;
            }
        }
    } native, windows;
    // When given a list, directory entries are recorded in it by name instead of being scored;
    // files are then classified as .exe or native candidates.
    const auto search = [&](const std::string& folder, std::vector<std::string>* subfolders) {
        return list_folder(native_path(folder), [&](const fs::directory_entry& entry) {
            auto name = entry_name(entry);
            if (!name) return;
            std::error_code error;
            if (subfolders && entry.is_directory(error)) {
                subfolders->push_back(*name);
                return;
            }
            if (!entry.is_regular_file(error)) return;
            const std::string lower = to_lower_ascii(*name);
            const std::uintmax_t size = entry.file_size(error);
            // A failed size read is passed to executable_score as a flag instead of aborting the
            // entry.
            const int score = executable_score(lower, size, !error);
            // A .exe file is a Windows candidate whether or not it has an execute bit.
            if (has_exe_suffix(*name)) {
                windows.offer(join_path(folder, *name), score);
                return;
            }
            const fs::perms perms = entry.status(error).permissions();
            const bool runnable = !error && (perms & (fs::perms::owner_exec | fs::perms::group_exec |
                                                      fs::perms::others_exec)) != fs::perms::none;
            // A native candidate needs an execute bit and an ELF header. Libraries lose 100
            // points, so one beats a program only when its base score is more than 100 higher.
            if (runnable && is_elf(entry.path()))
                native.offer(join_path(folder, *name), is_library(lower) ? score - 100 : score);
        });
    };
    visit_executable_folders(dir, search);
    // A native program is preferred; the .exe is returned only when none was found, and "" when
    // neither kind was found.
    return native.path.empty() ? windows.path : native.path;
}

}  // namespace vopa::games::linux_host
