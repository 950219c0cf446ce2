// Steam achievements of one game: the Web API request, reading its answer, what the trophy file keeps
// of it, and error texts that never carry the user's API key.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/json.h"

namespace vopa::minigames {

// A game the trophies page offers: a Steam game with an app id, in the library's order.
struct SteamGameChoice {
    std::string title;
    std::string app_id;
    std::string uid;  // the game's identity, the key of its cached list
};

inline constexpr std::string_view ACHIEVEMENTS_PATH = "/ISteamUserStats/GetPlayerAchievements/v0001/";

// <origin>/ISteamUserStats/GetPlayerAchievements/v0001/?appid=…&key=…&steamid=…&l=german
std::string achievements_url(const std::string& origin, const std::string& app_id, const std::string& key,
                             const std::string& steam_id);

// `text` with every occurrence of `secret` (as given and percent-encoded) replaced by "***".
std::string without_secret(std::string text, const std::string& secret);

// Thrown by load_achievements with a text that is safe to show.
class AchievementsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Fetches the body of a URL (the HTTP client on a worker); throws with its own error text on any failure.
using BodyFetch = std::function<std::string(const std::string& url)>;

// One request for the player's achievements of a game; the parsed answer. Network and HTTP
// failures and answers that are not JSON throw AchievementsError, its text free of the key.
Json load_achievements(const BodyFetch& fetch, const std::string& origin, const std::string& app_id,
                       const std::string& key, const std::string& steam_id);

// playerstats → achievements of an answer, an empty list when either is missing.
Json achievement_list(const Json& answer);

struct AchievementRow {
    std::string name;  // apiname, "Achievement" when missing
    bool achieved;
};
std::vector<AchievementRow> achievement_rows(const Json& list);
int achieved_count(const Json& list);

// Stores {fetched_at, achievements} under the game's uid, replacing an earlier list.
void store_achievements(Json& cache, const std::string& uid, const Json& list, const std::string& now_iso);

}  // namespace vopa::minigames
