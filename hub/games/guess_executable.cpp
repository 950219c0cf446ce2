// Picks the main executable of a game folder by scoring the .exe files of a few shallow folders.
#include "hub/games/guess_executable.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/text.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PENALISED[] = {"unins",  "uninstall", "setup",    "crash",    "report",
                                          "redist", "vcredist",  "dxsetup",  "launcher", "easyanticheat",
                                          "eac",    "battleye",  "benchmark"};
constexpr std::string_view PREFERRED_NAMES[] = {"game.exe", "start.exe", "play.exe"};

// Whether a listed folder name is one of the searched subfolder names: the file system's rules, so on
// Windows "BIN" is found as "bin" (and then not again as "Bin").
bool same_folder_name(std::string_view listed, std::string_view wanted) {
    if constexpr (platform::FILE_NAMES_IGNORE_CASE) return iequals_ascii(listed, wanted);
    return listed == wanted;
}

// Scores the executables of one folder listing; folders among the entries go to `subfolders`.
class Search {
  public:
    // False when the listing failed, which ends the search.
    bool list(const std::string& folder_text, const fs::path& folder, std::vector<std::string>* subfolders) {
        return list_folder(folder, [&](const fs::directory_entry& entry) {
            auto name = entry_name(entry);
            if (!name) return;
            std::error_code error;
            if (subfolders && entry.is_directory(error)) {
                subfolders->push_back(*name);
                return;
            }
            if (!has_exe_suffix(*name) || !entry.is_regular_file(error)) return;
            const std::uintmax_t size = entry.file_size(error);
            const int score = executable_score(to_lower_ascii(*name), size, !error);
            if (best_.empty() || score > best_score_) {
                best_ = join_path(folder_text, *name);
                best_score_ = score;
            }
        });
    }
    const std::string& best() const { return best_; }

  private:
    std::string best_;
    int best_score_ = 0;
};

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

void visit_executable_folders(const std::string& dir, const FolderLister& list) {
    // The install folder's own listing tells which subfolders exist, so no subfolder costs a lookup
    // unless it is there; each folder is listed once.
    std::vector<std::string> listed_folders;
    std::vector<fs::path> taken{native_path(dir)};
    if (!list(dir, &listed_folders)) return;
    for (std::string_view sub : EXE_SUBFOLDERS) {
        const bool present =
            std::any_of(listed_folders.begin(), listed_folders.end(),
                        [&](const std::string& name) { return same_folder_name(name, sub); });
        if (!present) continue;
        const std::string text = join_path(dir, sub);
        fs::path path = native_path(text);
        // One folder under two names (a case-insensitive file system, a link back) is searched once.
        const bool seen = std::any_of(taken.begin(), taken.end(), [&](const fs::path& other) {
            std::error_code error;
            return fs::equivalent(other, path, error);
        });
        if (seen) continue;
        if (!list(text, nullptr)) break;
        taken.push_back(std::move(path));
    }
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

    Search search;
    visit_executable_folders(dir, [&search](const std::string& folder, std::vector<std::string>* subfolders) {
        return search.list(folder, native_path(folder), subfolders);
    });
    return search.best();
}

}  // namespace vopa::games
