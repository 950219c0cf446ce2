// One installed game, its identity, and the stored game list "games_cache.json".
#include "hub/games/game.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"

namespace vopa::games {

namespace {

bool read_text(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Missing, null, false, empty text and empty containers give 0; integers, whole parts of finite
// decimals and texts of (signed) decimal digits give their value; everything else fails.
std::optional<std::int64_t> read_size(const Json& object) {
    auto it = object.find("size_bytes");
    if (it == object.end() || it->is_null()) return 0;
    const Json& v = *it;
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_float()) {
        double d = std::trunc(v.get<double>());
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if ((v.is_array() || v.is_object()) && v.empty()) return 0;
    if (v.is_string()) {
        std::string_view text = trim(v.get_ref<const std::string&>());
        if (text.empty()) return 0;
        if (text.front() == '+') text.remove_prefix(1);
        std::int64_t out = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return out;
    }
    return std::nullopt;
}

}  // namespace

std::string game_uid(const Game& game, const platform::Crypto& crypto, const platform::Environment& env) {
    std::string text = game.launcher;
    text += '|';
    text += game.app_id;
    text += '|';
    text += lower_text(norm_path(game.install_dir, env));
    text += '|';
    text += lower_text(game.title);
    return platform::hex(crypto.sha1(text));
}

Json game_to_json(const Game& game) {
    Json out = Json::object();
    out["title"] = game.title;
    out["launcher"] = game.launcher;
    out["install_dir"] = game.install_dir;
    out["exe_path"] = game.exe_path;
    out["app_id"] = game.app_id;
    out["launch_target"] = game.launch_target;
    out["update_target"] = game.update_target;
    out["source"] = game.source;
    out["size_bytes"] = game.size_bytes;
    if (!game.added_at.empty()) out["added_at"] = game.added_at;
    return out;
}

std::optional<Game> game_from_json(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Game game;
    const bool texts_ok =
        read_text(value, "title", game.title) && read_text(value, "launcher", game.launcher) &&
        read_text(value, "install_dir", game.install_dir) && read_text(value, "exe_path", game.exe_path) &&
        read_text(value, "app_id", game.app_id) && read_text(value, "launch_target", game.launch_target) &&
        read_text(value, "update_target", game.update_target) && read_text(value, "source", game.source);
    if (!texts_ok) return std::nullopt;
    auto size = read_size(value);
    if (!size) return std::nullopt;
    game.size_bytes = *size;
    if (auto added = value.find("added_at"); added != value.end() && added->is_string())
        game.added_at = added->get<std::string>();
    return game;
}

Json games_to_json(const std::vector<Game>& games) {
    Json out = Json::array();
    for (const Game& game : games)
        out.push_back(game_to_json(game));
    return out;
}

std::optional<std::vector<Game>> games_from_json(const Json& list) {
    std::vector<Game> games;
    if (!list.is_array()) return games;
    games.reserve(list.size());
    for (const Json& element : list) {
        auto game = game_from_json(element);
        if (!game) return std::nullopt;
        games.push_back(std::move(*game));
    }
    return games;
}

std::vector<Game> load_games_cache(const DataFolder& folder) {
    auto games = games_from_json(folder.load_json(folder.path(CACHE_FILE), Json::array()));
    return games ? std::move(*games) : std::vector<Game>{};
}

void save_games_cache(DataFolder& folder, const std::vector<Game>& games) {
    folder.save_json(folder.path(CACHE_FILE), games_to_json(games));
}

}  // namespace vopa::games
