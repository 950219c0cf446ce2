/*
 * Tests the Steam achievement helpers with canned inputs and no network: building the request URL,
 * loading through an injected fetch function, reading the JSON answer into rows, and keeping a
 * per-user cache. Each helper is called directly, so the tests pin down how it behaves on odd or
 * failing input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "hub/minigames/steam_achievements.h"

namespace vopa::minigames {
namespace {

TEST(SteamAchievements, AsksForTheGamesAchievementsInGerman) {
    // The key is form-encoded, with the space becoming '+' and '/' becoming %2F. The base origin
    // is used as given, and the language parameter is always german.
    EXPECT_EQ(achievements_url("http://127.0.0.1:9", "620", "AB CD/1", "7656"),
              "http://127.0.0.1:9/ISteamUserStats/GetPlayerAchievements/v0001/"
              "?appid=620&key=AB+CD%2F1&steamid=7656&l=german");
}

TEST(SteamAchievements, ErrorTextsNeverCarryTheKey) {
    // This fetch throws with the full URL in its message, so the test can see whether
    // load_achievements hides the key before rethrowing it as AchievementsError.
    const BodyFetch refusing = [](const std::string& url) -> std::string {
        throw std::runtime_error("HTTP 403: " + url);
    };
    try {
        load_achievements(refusing, "http://127.0.0.1:9", "620", "SECRET/KEY", "7656");
        FAIL() << "a refused request throws";
    } catch (const AchievementsError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("HTTP 403"), std::string::npos);
        // The fetch's own text ("HTTP 403") is kept, while the key's value is replaced by
        // "key=***".
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
        EXPECT_NE(text.find("key=***"), std::string::npos) << text;
    }
    // A body that is not JSON also ends up as AchievementsError.
    const BodyFetch garbage = [](const std::string&) { return std::string("<html>"); };
    EXPECT_THROW(load_achievements(garbage, "http://x", "1", "k", "2"), AchievementsError);
}

TEST(SteamAchievements, ReadsRowsLenientlyAndCountsTheAchievedOnes) {
    const Json answer = Json::parse(R"({"playerstats": {"achievements": [
        {"apiname": "ACH_WIN", "achieved": 1}, {"apiname": "ACH_LOSE", "achieved": 0},
        {"achieved": true}, "odd"]}})");
    const Json list = achievement_list(answer);
    ASSERT_EQ(list.size(), 4u);
    // Entries without an apiname, and entries that are not objects like "odd", are still rows and
    // get the name "Achievement".
    const auto rows = achievement_rows(list);
    EXPECT_EQ(rows[0].name, "ACH_WIN");
    EXPECT_TRUE(rows[0].achieved);
    EXPECT_FALSE(rows[1].achieved);
    EXPECT_EQ(rows[2].name, "Achievement");
    EXPECT_EQ(rows[3].name, "Achievement");
    // Both 1 and true count as achieved, so rows 0 and 2 give 2.
    EXPECT_EQ(achieved_count(list), 2);
    // When the achievements array is missing, or the document is null, the result is an empty
    // array rather than an error.
    EXPECT_EQ(achievement_list(Json::parse(R"({"playerstats": {"error": "no stats"}})")), Json::array());
    EXPECT_EQ(achievement_list(Json()), Json::array());

    Json cache = Json::object();
    store_achievements(cache, "uid1", list, "t1");
    // The second store replaces the whole entry for uid1, even with an empty list, and does not
    // merge it with the earlier one.
    store_achievements(cache, "uid1", Json::array(), "t2");
    EXPECT_EQ(cache["uid1"], (Json{{"fetched_at", "t2"}, {"achievements", Json::array()}}));
}

}  // namespace
}  // namespace vopa::minigames
