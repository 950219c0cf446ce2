// Games in the user's own folders: each folder and each of its direct subfolders that holds an
// executable (directly or in one of the usual binary subfolders) becomes a game.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hub/games/game.h"
#include "hub/platform/environment.h"

namespace vopa::games {

// How long one of the user's folders may take to read: a network drive that stopped answering is
// given up after it and the scan moves on.
inline constexpr std::chrono::seconds FOLDER_READ_LIMIT{20};

// The games of one folder; nothing when the folder cannot be listed.
using FolderReader = std::function<std::optional<std::vector<Game>>(const std::string& folder)>;

// The games of one folder and its direct subfolders; nothing when the folder cannot be listed.
std::optional<std::vector<Game>> read_game_folder(const platform::Environment& env, const std::string& folder);

// Folders that do not exist are skipped; folders that cannot be listed or do not answer within
// `limit` are added to `unreadable` (when given). `read` defaults to `read_game_folder`.
std::vector<Game> scan_manual_folders(const platform::Environment& env, const std::vector<std::string>& folders,
                                      std::vector<std::string>* unreadable = nullptr,
                                      std::chrono::milliseconds limit = FOLDER_READ_LIMIT,
                                      FolderReader read = {});

}  // namespace vopa::games
