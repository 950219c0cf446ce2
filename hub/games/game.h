// One installed game, its identity, and the stored game list "games_cache.json".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/platform/crypto.h"
#include "hub/platform/environment.h"

namespace vopa::games {

// Field order is the key order of the stored list.
struct Game {
    std::string title{};
    std::string launcher{};
    std::string install_dir{};
    std::string exe_path{};
    // Steam app id, Epic app name (or catalogue id), Ubisoft install id, uninstall subkey name, Heroic
    // app name or Lutris game id.
    std::string app_id{};
    std::string launch_target{};
    std::string update_target{};
    // Manifest, list or database path, "Registry Ubisoft <id>", "Windows Registry" or "Manueller Ordner".
    std::string source{};
    std::int64_t size_bytes = 0;
    // When the hub first found the game (now_iso form); empty for games found before it kept this,
    // which count as the oldest.
    std::string added_at{};

    friend bool operator==(const Game&, const Game&) = default;
};

// SHA-1 (40 lowercase hex digits) of launcher|app_id|lower(norm_path(install_dir))|lower(title).
// It names the cover file and keys cards, sessions, cached achievements and the phone page's ids.
std::string game_uid(const Game& game, const platform::Crypto& crypto, const platform::Environment& env);

// `added_at` is written only when known, so records of older lists keep their shape.
Json game_to_json(const Game& game);
// Nothing when `value` cannot be read as a game: not an object, a text field holding something other
// than text or null, or a `size_bytes` that is not a number. An `added_at` that is no text reads as
// unknown rather than spoiling the record.
std::optional<Game> game_from_json(const Json& value);

Json games_to_json(const std::vector<Game>& games);
// The games of a stored list, or nothing when any element fails to convert (the list is then
// discarded as a whole). Anything but an array holds no games.
std::optional<std::vector<Game>> games_from_json(const Json& list);

// The stored list of the data folder; empty when it is missing, broken or any element is unreadable.
std::vector<Game> load_games_cache(const DataFolder& folder);
void save_games_cache(DataFolder& folder, const std::vector<Game>& games);

}  // namespace vopa::games
