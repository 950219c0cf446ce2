// Games in the user's own folders: each folder and each of its direct subfolders that holds an
// executable (directly or in one of the usual binary subfolders) becomes a game.
#include "hub/games/sources/manual_folders.h"

#include <algorithm>
#include <filesystem>

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/guess_executable.h"
#include "hub/games/launcher_names.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

// True when `inner` resolves to `outer` itself or to one of its ancestors: a link that leads back up
// would list the same games again under another name.
bool leads_back(const fs::path& inner, const fs::path& outer_canonical) {
    std::error_code error;
    const fs::path resolved = fs::canonical(inner, error);
    if (error) return true;  // vanished, or a link loop that never resolves
    const auto [end, unused] =
        std::mismatch(resolved.begin(), resolved.end(), outer_canonical.begin(), outer_canonical.end());
    return end == resolved.end();
}

// The folder itself, then its direct subfolders in listing order; only the folder when the listing fails.
std::vector<std::string> candidates_of(const std::string& folder) {
    std::vector<std::string> candidates{folder};
    std::error_code error;
    const fs::path outer = fs::canonical(native_path(folder), error);
    std::vector<std::string> subfolders;
    const bool listed = list_folder(native_path(folder), [&](const fs::directory_entry& entry) {
        std::error_code entry_error;
        if (!entry.is_directory(entry_error)) return;
        auto name = entry_name(entry);
        if (!name) return;
        if (error || leads_back(entry.path(), outer)) return;
        subfolders.push_back(join_path(folder, *name));
    });
    if (listed) candidates.insert(candidates.end(), subfolders.begin(), subfolders.end());
    return candidates;
}

}  // namespace

std::vector<Game> scan_manual_folders(const platform::Environment& env,
                                      const std::vector<std::string>& folders) {
    std::vector<Game> games;
    for (const std::string& entry : folders) {
        const std::string folder = norm_path(entry, env);
        if (!is_folder(folder)) continue;
        for (const std::string& candidate : candidates_of(folder)) {
            std::string exe = guess_executable(env, candidate);
            if (exe.empty()) continue;
            Game game;
            game.title = last_component(candidate);
            if (game.title.empty()) game.title = file_stem(last_component(exe));
            game.launcher = MANUAL;
            game.install_dir = candidate;
            game.exe_path = exe;
            game.launch_target = std::move(exe);
            game.source = "Manueller Ordner";
            games.push_back(std::move(game));
        }
    }
    return games;
}

}  // namespace vopa::games
