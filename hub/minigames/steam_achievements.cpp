/*
 * Fetches one player's achievements for a game from the Steam Web API through an injected fetch
 * function and reads the result. The request URL is built with form-encoded values. Fetch errors
 * are rethrown with the key masked, and the body is parsed without exceptions. The helpers then
 * take playerstats.achievements from the answer, turn it into rows, count the achieved ones and
 * store the list in the trophy cache under the game's uid.
 */
#include "hub/minigames/steam_achievements.h"

#include "common/text.h"
#include "common/ui_text.h"

namespace vopa::minigames {

namespace {

// Form encoding of one query value (spaces as "+", like a browser's form).
std::string form_encode(std::string_view text) {
    // Each escaped byte is written as two hex digits, high nibble first, so "a b/c" becomes
    // "a+b%2Fc".
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Passing an unsigned char to isalnum keeps bytes above 127 away from negative values.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0f];
        }
    }
    return out;
}

void replace_all(std::string& text, const std::string& part, std::string_view with) {
    // An empty part would match at every position, so it is skipped.
    if (part.empty()) return;
    // The search resumes after the inserted text, so the replacement itself is never scanned
    // again.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size()))
        text.replace(at, part.size(), with);
}

}  // namespace

std::string achievements_url(const std::string& origin, const std::string& app_id, const std::string& key,
                             const std::string& steam_id) {
    // Only the query values are encoded; origin and path are used as given.
    return origin + std::string(ACHIEVEMENTS_PATH) + "?appid=" + form_encode(app_id) + "&key=" + form_encode(key) +
           "&steamid=" + form_encode(steam_id) + "&l=german";
}

std::string without_secret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    replace_all(text, secret, "***");
    // The key is also masked in its encoded form, as it would appear inside the request URL.
    replace_all(text, form_encode(secret), "***");
    return text;
}

Json load_achievements(const BodyFetch& fetch, const std::string& origin, const std::string& app_id,
                       const std::string& key, const std::string& steam_id) {
    std::string body;
    try {
        body = fetch(achievements_url(origin, app_id, key, steam_id));
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are caught and rewrapped here.
        throw AchievementsError(without_secret(error.what(), key));
    }
    // The false argument makes parse mark bad input as discarded instead of throwing.
    Json answer = Json::parse(repair_utf8(body), nullptr, false);
    if (answer.is_discarded())
        throw AchievementsError(translated(VOPA_TEXT("minigames", "Die Antwort ist kein gültiges JSON.")));
    return answer;
}

Json achievement_list(const Json& answer) {
    // Each wrong shape yields an empty array, so callers can iterate over the result without
    // checks.
    if (!answer.is_object()) return Json::array();
    const auto stats = answer.find("playerstats");
    if (stats == answer.end() || !stats->is_object()) return Json::array();
    const auto list = stats->find("achievements");
    if (list == stats->end() || !list->is_array()) return Json::array();
    return *list;
}

std::vector<AchievementRow> achievement_rows(const Json& list) {
    std::vector<AchievementRow> rows;
    for (const Json& record : list) {
        // Every record yields one row, including one that is not an object, so the row count
        // equals the list length.
        AchievementRow row{"Achievement", false};
        if (record.is_object()) {
            if (const auto name = record.find("apiname"); name != record.end() && name->is_string())
                row.name = name->get<std::string>();
            if (const auto done = record.find("achieved"); done != record.end())
                row.achieved = json_truthy(*done);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int achieved_count(const Json& list) {
    int count = 0;
    // Counting goes through achievement_rows, so a row counts as achieved exactly when json_truthy
    // accepts its value.
    for (const AchievementRow& row : achievement_rows(list))
        count += row.achieved ? 1 : 0;
    return count;
}

void store_achievements(Json& cache, const std::string& uid, const Json& list, const std::string& now_iso) {
    // A cache that is not an object is replaced whole, and whatever it held is dropped.
    if (!cache.is_object()) cache = Json::object();
    cache[uid] = Json{{"fetched_at", now_iso}, {"achievements", list}};
}

}  // namespace vopa::minigames
