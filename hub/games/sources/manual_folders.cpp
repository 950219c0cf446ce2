// Games in the user's own folders: each folder and each of its direct subfolders that holds an
// executable (directly or in one of the usual binary subfolders) becomes a game.
#include "hub/games/sources/manual_folders.h"

#include <algorithm>
#include <filesystem>

#include "common/bounded_call.h"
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

// The folder itself, then its direct subfolders in listing order; nothing when the folder cannot be listed.
std::optional<std::vector<std::string>> candidates_of(const std::string& folder) {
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
    if (!listed) return std::nullopt;
    candidates.insert(candidates.end(), subfolders.begin(), subfolders.end());
    return candidates;
}

}  // namespace

std::optional<std::vector<Game>> read_game_folder(const platform::Environment& env, const std::string& folder) {
    const auto candidates = candidates_of(folder);
    if (!candidates) return std::nullopt;
    std::vector<Game> games;
    for (const std::string& candidate : *candidates) {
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
    return games;
}

std::vector<Game> scan_manual_folders(const platform::Environment& env, const std::vector<std::string>& folders,
                                      std::vector<std::string>* unreadable, std::chrono::milliseconds limit,
                                      FolderReader read) {
    // The environment belongs to the platform, which lives until the program ends: a read that is
    // given up may still use it.
    if (!read) read = [&env](const std::string& folder) { return read_game_folder(env, folder); };
    std::vector<Game> games;
    for (const std::string& entry : folders) {
        const std::string folder = norm_path(entry, env);
        const auto found = call_within<std::optional<std::vector<Game>>>(limit, [read, folder] {
            if (!is_folder(folder)) return std::optional<std::vector<Game>>(std::vector<Game>{});
            return read(folder);
        });
        if (!found || !*found) {
            if (unreadable) unreadable->push_back(folder);
            continue;
        }
        games.insert(games.end(), std::make_move_iterator((*found)->begin()), std::make_move_iterator((*found)->end()));
    }
    return games;
}

}  // namespace vopa::games
