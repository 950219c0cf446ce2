// Game identities and the stored game list: key order, conversion rules, discarding broken lists.
#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/games/game.h"
#include "hub/games/launcher_map.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/platform.h"
#include "tests/support/games_fixture.h"

namespace vopa::games {
namespace {

using test::FakeMachine;

class GameUid : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    platform::FakeEnvironment env;
    std::string uid(const Game& game) { return game_uid(game, *platform.crypto, env); }
};

TEST_F(GameUid, IsSha1OfLauncherIdFolderAndTitle) {
#ifdef _WIN32
    Game game{.title = "Portal 2", .launcher = "Steam", .install_dir = "C:/Games/Portal 2/", .app_id = "620"};
    EXPECT_EQ(uid(game), "44aa9bd79ebae64f9b7d74eea84d88a99daeeeba");
#else
    Game game{.title = "Portal 2", .launcher = "Steam", .install_dir = "/Games//Portal 2/", .app_id = "620"};
    EXPECT_EQ(uid(game), "da23056b9b323db81aea895f58317d04b038a059");
#endif
}

TEST_F(GameUid, FolderAndTitleCaseDoNotMatterLauncherAndIdCaseDo) {
    const Game base{.title = "Ärger im Büro", .launcher = "Manuell", .install_dir = "/Spiele/Ärger"};
#ifndef _WIN32
    EXPECT_EQ(uid(base), "8c0bbea6354634d237e3d34d52a54fbdd9f95fad");
#endif
    Game upper = base;
    upper.title = "ÄRGER IM BÜRO";
    upper.install_dir = "/SPIELE/ÄRGER";
    EXPECT_EQ(uid(base), uid(upper));

    Game steam{.title = "X", .launcher = "Steam", .install_dir = "/x", .app_id = "abc"};
    Game other_launcher_case = steam;
    other_launcher_case.launcher = "steam";
    Game other_id_case = steam;
    other_id_case.app_id = "ABC";
    EXPECT_NE(uid(steam), uid(other_launcher_case));
    EXPECT_NE(uid(steam), uid(other_id_case));
    EXPECT_EQ(uid(steam).size(), 40u);
}

TEST(GameCache, WritesTheNineKeysInFieldOrderAndReadsThemBack) {
    const Game game{"Portal 2",
                    "Steam",
                    "/g/Portal 2",
                    "/g/Portal 2/portal2.exe",
                    "620",
                    "steam://rungameid/620",
                    "steam://open/downloads",
                    "/s/appmanifest_620.acf",
                    12884901888};
    const Json stored = game_to_json(game);
    std::vector<std::string> keys;
    for (const auto& item : stored.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "launcher", "install_dir", "exe_path", "app_id",
                                              "launch_target", "update_target", "source", "size_bytes"}));
    EXPECT_TRUE(stored["size_bytes"].is_number_integer());
    EXPECT_EQ(game_from_json(stored), game);
}

TEST(GameCache, ReadsMissingKeysAsEmptyAndIgnoresUnknownOnes) {
    auto game = game_from_json(Json::parse(R"({"title": "Doom", "launcher": "Manuell", "extra": [1, 2]})"));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->title, "Doom");
    EXPECT_EQ(game->install_dir, "");
    EXPECT_EQ(game->exe_path, "");
    EXPECT_EQ(game->size_bytes, 0);
}

TEST(GameCache, SizeConversion) {
    struct Case {
        const char* size_json;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"null", 0},     {"0", 0},          {"\"\"", 0},    {"[]", 0},          {"false", 0},
        {"123", 123},    {"\"456\"", 456},  {"\" 7 \"", 7}, {"12.9", 12},       {"-5", -5},
        {"\"abc\"", {}}, {"\"1.5GB\"", {}}, {"[1]", {}},    {"{\"a\": 1}", {}}, {"\"\"", 0},
    };
    for (const Case& c : cases) {
        Json stored = Json::parse(std::string(R"({"title": "T", "size_bytes": )") + c.size_json + "}");
        auto game = game_from_json(stored);
        if (c.expected) {
            ASSERT_TRUE(game) << c.size_json;
            EXPECT_EQ(game->size_bytes, *c.expected) << c.size_json;
        } else {
            EXPECT_FALSE(game) << c.size_json;
        }
    }
}

TEST(GameCache, OneUnreadableElementDiscardsTheWholeList) {
    const Json good = game_to_json(Game{.title = "A", .launcher = "Steam", .install_dir = "/a"});
    EXPECT_EQ(games_from_json(Json::array({good, good}))->size(), 2u);
    EXPECT_FALSE(
        games_from_json(Json::array({good, Json::parse(R"({"title": "B", "size_bytes": "viel"})")})));
    EXPECT_FALSE(games_from_json(Json::array({good, Json::parse(R"({"title": ["not", "text"]})")})));
    EXPECT_FALSE(games_from_json(Json::array({good, "just text"})));
    EXPECT_TRUE(games_from_json(Json::object())->empty());
}

TEST(GameCache, AddedAtIsKeptWhenKnownAndNeverSpoilsARecord) {
    Game dated{.title = "A", .launcher = "Steam", .install_dir = "/a", .added_at = "2026-03-01T10:00:00+01:00"};
    const Json stored = game_to_json(dated);
    EXPECT_EQ(stored.size(), 10u);
    EXPECT_EQ(std::prev(stored.end()).key(), "added_at") << "after the older fields";
    EXPECT_EQ(game_from_json(stored), dated);
    // Older records have none and keep their nine fields; a date that is no text reads as unknown.
    EXPECT_FALSE(game_to_json(Game{.title = "B"}).contains("added_at"));
    Json odd = stored;
    odd["added_at"] = 17;
    ASSERT_TRUE(game_from_json(odd));
    EXPECT_EQ(game_from_json(odd)->added_at, "");
}

TEST(GameCache, StoreRoundTripAndBrokenStoreGivesEmptyList) {
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder(dir.path(), secrets);
    const std::vector<Game> games{
        Game{.title = "Über", .launcher = "Manuell", .install_dir = "/ü"},
        Game{.title = "B", .launcher = "Steam", .install_dir = "/b", .size_bytes = 9}};
    save_games_cache(folder, games);
    EXPECT_EQ(load_games_cache(folder), games);

    vopa::test::write_file(folder.path(CACHE_FILE),
                           R"([{"title": "A", "size_bytes": 1}, {"title": "B", "size_bytes": "x"}])");
    EXPECT_TRUE(load_games_cache(folder).empty());
    vopa::test::write_file(folder.path(CACHE_FILE), "[{\"title\": ");
    EXPECT_TRUE(load_games_cache(folder).empty());
}

TEST(LauncherMapTest, AllEmptyHasTheEightNamesInOrder) {
    const Json map = LauncherMap::all_empty().to_json();
    EXPECT_EQ(map.dump(), R"({"Steam":"","Epic Games":"","Ubisoft Connect":"","EA app":"","Rockstar":"",)"
                          R"("GOG Galaxy":"","Battle.net":"","Xbox":""})");
}

}  // namespace
}  // namespace vopa::games
