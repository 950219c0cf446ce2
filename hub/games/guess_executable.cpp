// Picks the main executable of a game folder by scoring the .exe files of a few shallow folders.
#include "hub/games/guess_executable.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "hub/foundation/paths.h"
#include "hub/foundation/text.h"
#include "hub/games/game_paths.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PENALISED[] = {"unins",  "uninstall", "setup",    "crash",    "report",
                                          "redist", "vcredist",  "dxsetup",  "launcher", "easyanticheat",
                                          "eac",    "battleye",  "benchmark"};
constexpr std::string_view PREFERRED_NAMES[] = {"game.exe", "start.exe", "play.exe"};

struct Folder {
    std::string text;
    fs::path path;
};

// The folder itself and each existing subfolder that is not a folder already taken (on a
// case-insensitive file system "bin" and "Bin" are one folder; a link may point back too).
std::vector<Folder> folders_to_search(const std::string& install_dir) {
    std::vector<Folder> folders{{install_dir, native_path(install_dir)}};
    for (std::string_view sub : EXE_SUBFOLDERS) {
        Folder folder{join_path(install_dir, sub), {}};
        folder.path = native_path(folder.text);
        std::error_code error;
        if (!fs::is_directory(folder.path, error)) continue;
        bool seen = false;
        for (const Folder& taken : folders) {
            std::error_code same_error;
            if (fs::equivalent(taken.path, folder.path, same_error)) {
                seen = true;
                break;
            }
        }
        if (!seen) folders.push_back(std::move(folder));
    }
    return folders;
}

}  // namespace

int executable_score(std::string_view lower_name, std::uintmax_t size_bytes, bool size_known) {
    int score = 100;
    for (std::string_view word : PENALISED) {
        if (lower_name.find(word) != std::string_view::npos) {
            score -= 80;
            break;
        }
    }
    for (std::string_view name : PREFERRED_NAMES) {
        if (lower_name == name) score += 30;
    }
    if (size_known) score += static_cast<int>(std::min<std::uintmax_t>(size_bytes / 1048576, 80));
    return score;
}

std::string guess_executable(const platform::Environment& env, std::string_view install_dir,
                             std::string_view preferred) {
    const std::string dir = norm_path(install_dir, env);
    if (!preferred.empty()) {
        std::string candidate =
            norm_path(is_absolute_path(preferred) ? std::string(preferred) : join_path(dir, preferred), env);
        if (has_exe_suffix(candidate) && is_file(candidate)) return candidate;
    }
    if (!is_folder(dir)) return {};

    std::string best;
    int best_score = 0;
    for (const Folder& folder : folders_to_search(dir)) {
        const bool listed = list_folder(folder.path, [&](const fs::directory_entry& entry) {
            auto name = entry_name(entry);
            if (!name || !has_exe_suffix(*name)) return;
            std::error_code error;
            if (!entry.is_regular_file(error)) return;
            const std::uintmax_t size = entry.file_size(error);
            const int score = executable_score(to_lower_ascii(*name), size, !error);
            if (best.empty() || score > best_score) {
                best = join_path(folder.text, *name);
                best_score = score;
            }
        });
        // A folder that cannot be listed ends the search; what was found so far still counts.
        if (!listed) break;
    }
    return best;
}

}  // namespace vopa::games
