// Settings: defaults and merge, the secret split into the protected file, and serialised saves.
#include "hub/foundation/settings.h"

#include <regex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

using test::read_file;
using test::write_file;
using ::testing::ElementsAreArray;

// gtest's MatchesRegex has a reduced syntax on Windows; std::regex reads the same everywhere.
MATCHER_P(FullyMatches, pattern, "") {
    // Requires the whole string to match, not just a part of it.
    return std::regex_match(std::string(arg), std::regex(pattern));
}

class SettingsTest : public ::testing::Test {
  protected:
    // Both files sit in a data folder inside the temp dir.
    std::filesystem::path data_dir() const { return temp_.path() / "VopaGameHub"; }
    std::filesystem::path settings_file() const { return data_dir() / SETTINGS_FILE; }
    std::filesystem::path secure_file() const { return data_dir() / SECURE_FILE; }

    Json load() const { return store_.load(); }
    void save(const Json& settings) { store_.save(settings); }
    Json plain_file() const { return load_json(settings_file(), nullptr); }
    // The JSON text inside the protected file.
    std::string secure_text() const {
        std::string bytes = read_file(secure_file());
        // The protected file starts with the four-byte VOP1 tag; the rest is what the protector
        // wrapped.
        EXPECT_TRUE(bytes.starts_with("VOP1"));
        return platform::to_string(
            protector_.unprotect(platform::to_bytes(std::string_view(bytes).substr(4))));
    }

    test::TempDir temp_;
    platform::FakeSecretProtector protector_;
    // Members are built in declaration order: temp_ before folder_, whose path comes from
    // data_dir(), and crypto_, defaults_ and folder_ before store_, which takes them all.
    std::unique_ptr<platform::Crypto> crypto_ = platform::make_platform().crypto;  // the system's own
    SettingsDefaults defaults_;
    DataFolder folder_{data_dir(), protector_};
    SettingsStore store_{folder_, defaults_, *crypto_};
};

// Keys in map order, used to check ordering.
std::vector<std::string> keys_of(const Json& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items())
        keys.push_back(key);
    return keys;
}

TEST_F(SettingsTest, FirstStartWritesEveryDefaultAndTheGeneratedIdentity) {
    Json settings = load();
    // Saving right after the first load writes every default plus the generated identity.
    save(settings);

    Json file = plain_file();
    EXPECT_THAT(keys_of(file), ElementsAreArray(keys_of(defaults_.table())));
    // client_id must look like a random UUID: version digit 4, variant digit 8 to b.
    EXPECT_THAT(file["client_id"].get<std::string>(),
                FullyMatches("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    for (std::string_view key : SECRET_KEYS)
        EXPECT_EQ(file[std::string(key)], "") << key;
    EXPECT_THAT(settings["client_token"].get<std::string>(), FullyMatches("[0-9a-f]{64}"));
    // The protected file holds only the 64-digit token, since the other secrets are empty.
    EXPECT_EQ(secure_text(), "{\"client_token\": \"" + settings["client_token"].get<std::string>() + "\"}");

    // The next start reads the same identity back.
    Json again = load();
    // The next load reads the same id and token back rather than making new ones.
    EXPECT_EQ(again["client_id"], settings["client_id"]);
    EXPECT_EQ(again["client_token"], settings["client_token"]);
}

TEST_F(SettingsTest, BaseDefaultsComeInTheirFixedOrder) {
    EXPECT_THAT(
        keys_of(defaults_.table()),
        ElementsAreArray({"setup_complete", "display_name", "language", "scan_permission", "manual_folders",
                          "online_enabled", "relay_url", "client_id", "client_token", "steam_api_key",
                          "steam_id64", "share_presence", "share_game", "join_uri", "artwork_enabled",
                          "steamgriddb_api_key", "tmdb_api_key"}));
    // The relay default is an https address.
    EXPECT_THAT(defaults_.table()["relay_url"].get<std::string>(), ::testing::StartsWith("https://"));
}

TEST_F(SettingsTest, UnitsAddDefaultsOnlyWhenAbsent) {
    EXPECT_TRUE(defaults_.add(Setting<int>{"mobile_web_port", 8767}));
    // add returns false for a key already there and keeps the first value, so language stays de.
    EXPECT_FALSE(defaults_.add(Setting<int>{"mobile_web_port", 1}));
    EXPECT_FALSE(defaults_.add(Setting<std::string_view>{"language", "en"}));
    EXPECT_EQ(defaults_.table()["mobile_web_port"], 8767);
    EXPECT_EQ(defaults_.table()["language"], "de");
    // A newly added key goes to the end of the table.
    EXPECT_EQ(keys_of(defaults_.table()).back(), "mobile_web_port");
}

// Stored values are not checked when loaded; a descriptor reads what a hand-edited file may hold.
TEST(SettingDescriptor, ReadsStoredValuesLenientlyAndFallsBackToItsDefault) {
    constexpr Setting<bool> SWITCH{"switch", true};
    constexpr Setting<int> NUMBER{"number", 7};
    constexpr Setting<std::string_view> TEXT{"text", "de"};
    struct Case {
        Json stored;  // null: the key is missing
        bool as_switch;
        int as_number;
        std::string as_text;
    };
    // Traced: false gives switch false, number 7 and empty text; 0 gives number 0; 12.9 becomes 12
    // and counts as true; a non-empty object is true, an empty array false; only a string gives
    // text.
    const std::vector<Case> cases = {
        {nullptr, true, 7, "de"},
        {false, false, 7, ""},
        {0, false, 0, ""},
        {"", false, 7, ""},
        {"en", true, 7, "en"},
        {12.9, true, 12, ""},
        {Json::array(), false, 7, ""},
        {Json::object({{"x", 1}}), true, 7, ""},
    };
    for (const Case& c : cases) {
        Json map = Json::object();
        if (!c.stored.is_null())
            for (const char* key : {"switch", "number", "text"})
                map[key] = c.stored;
        SCOPED_TRACE(c.stored.dump());
        EXPECT_EQ(read_setting(map, SWITCH), c.as_switch);
        EXPECT_EQ(read_setting(map, NUMBER), c.as_number);
        EXPECT_EQ(read_setting(map, TEXT), c.as_text);
    }
    // A stored null is there: no default, and no text.
    EXPECT_FALSE(read_setting(Json{{"switch", nullptr}}, SWITCH));
    EXPECT_EQ(read_setting(Json{{"text", nullptr}}, TEXT), "");
    // A store that is not a map gives the default.
    EXPECT_EQ(read_setting(Json::array(), TEXT), "de");
}

TEST_F(SettingsTest, SettingsThatAreNoMapGiveDefaultsAndBrokenOnesKeepWhatCanBeRead) {
    struct Case {
        std::string content;
        std::string language;
    };
    // A list or null gives defaults; a cut-off object keeps its en; a leading mark is skipped; an
    // unquoted en is lost, so de.
    for (const Case& c : {Case{"[1, 2]", "de"}, Case{"null", "de"}, Case{"{\"language\": \"en\",", "en"},
                          Case{"\xEF\xBB\xBF{\"language\": \"en\"}", "en"}, Case{"{\"language\": en}", "de"}}) {
        write_file(settings_file(), c.content);
        Json settings = load();
        EXPECT_EQ(settings["language"], c.language) << c.content;
        // Whatever was read, saving writes a proper map.
        save(settings);
        EXPECT_TRUE(plain_file().is_object()) << c.content;
    }
}

TEST_F(SettingsTest, UnknownKeysSurviveEverySaveInTheirPlace) {
    // An unknown key with nested data must survive two save and load rounds unchanged.
    write_file(settings_file(), R"({"from_newer_version": {"x": [1]}, "language": "en"})");
    Json settings = load();
    settings["display_name"] = "Mia";
    save(settings);
    // A second round checks that nothing drifts once rewritten.
    save(load());
    Json file = plain_file();
    EXPECT_EQ(file["from_newer_version"], Json::parse(R"({"x": [1]})"));
    EXPECT_EQ(file["language"], "en");
    EXPECT_EQ(file["display_name"], "Mia");
    EXPECT_EQ(keys_of(file).back(), "from_newer_version") << "defaults first, other keys after";
}

TEST_F(SettingsTest, PlainSecretMovesIntoTheProtectedFile) {
    // Secrets found in the plain file are read in like any other key.
    write_file(settings_file(), R"({"steam_api_key": "ABC123", "steamgriddb_api_key": "grid-ü"})");
    Json settings = load();
    EXPECT_EQ(settings["steam_api_key"], "ABC123");
    save(settings);
    // On save they are blanked in the plain file and written to the protected one, the non-ASCII
    // value included.
    EXPECT_EQ(plain_file()["steam_api_key"], "");
    EXPECT_EQ(settings["steam_api_key"], "ABC123") << "the in-memory map keeps its values";
    EXPECT_EQ(secure_text(), "{\"client_token\": \"" + settings["client_token"].get<std::string>() +
                                 "\", \"steam_api_key\": \"ABC123\", \"steamgriddb_api_key\": \"grid-ü\"}");
    EXPECT_EQ(load()["steamgriddb_api_key"], "grid-ü");
}

TEST_F(SettingsTest, ProtectedValuesWinOverThePlainFile) {
    Json settings = load();
    settings["tmdb_api_key"] = "secret";
    save(settings);
    // The plain file is overwritten with a stale value afterwards; the protected value still wins.
    write_file(settings_file(), R"({"tmdb_api_key": "stale"})");
    EXPECT_EQ(load()["tmdb_api_key"], "secret");
}

TEST_F(SettingsTest, UnreadableProtectedFileGivesEmptySecretsAndANewToken) {
    Json first = load();
    first["steam_api_key"] = "KEY";
    save(first);
    // The tag is right but the rest cannot be unprotected.
    write_file(secure_file(), "VOP1garbage");
    Json settings = load();
    // Secrets read as empty and a new token is made, while client_id, kept in the plain file,
    // stays.
    EXPECT_EQ(settings["steam_api_key"], "");
    EXPECT_NE(settings["client_token"], first["client_token"]);
    EXPECT_EQ(settings["client_id"], first["client_id"]);
}

TEST_F(SettingsTest, ProtectedFileWithoutMagicIsAccepted) {
    folder_.ensure_exists();
    // A protected file written without the VOP1 prefix is still read.
    write_file(secure_file(),
               platform::to_string(protector_.protect(platform::to_bytes(R"({"tmdb_api_key": "t"})"))));
    EXPECT_EQ(folder_.load_secure_settings(), Json({{"tmdb_api_key", "t"}}));
}

TEST_F(SettingsTest, FailedProtectionKeepsTheOlderFileAndStillBlanksThePlainFile) {
    Json settings = load();
    save(settings);
    const std::string before = read_file(secure_file());
    // Makes the fake protector fail, so the next save cannot write the protected file.
    protector_.fail = true;
    settings["steam_api_key"] = "NEW";
    save(settings);
    // The earlier protected bytes stay, and the new secret still does not reach the plain file.
    EXPECT_EQ(read_file(secure_file()), before);
    EXPECT_EQ(plain_file()["steam_api_key"], "");
}

TEST_F(SettingsTest, NoSecretLeftDeletesTheProtectedFile) {
    save(load());
    ASSERT_TRUE(std::filesystem::exists(secure_file()));
    Json settings = load();
    for (std::string_view key : SECRET_KEYS)
        settings[std::string(key)] = "";
    // With every secret blank the protected file is removed rather than written empty.
    folder_.save_secure_settings(settings);
    EXPECT_FALSE(std::filesystem::exists(secure_file()));
    folder_.save_secure_settings(settings);  // nothing to delete: no error
}

TEST_F(SettingsTest, ConcurrentSavesFromSeveralThreadsLoseNothing) {
    // Four threads each set their own key fifty times through one LiveSettings.
    LiveSettings live(store_, load());
    const std::vector<std::string> keys = {"worker_0", "worker_1", "worker_2", "worker_3"};
    std::vector<std::thread> workers;
    for (const std::string& key : keys) {
        workers.emplace_back([&live, setting = Setting<int>{key, 0}] {
            for (int i = 0; i < 50; ++i)
                live.set(setting, i);
        });
    }
    for (auto& worker : workers)
        worker.join();
    Json file = plain_file();
    for (int w = 0; w < 4; ++w)
        EXPECT_EQ(file["worker_" + std::to_string(w)], 49);
    // No temp file is left behind.
    EXPECT_FALSE(std::filesystem::exists(settings_file().string() + ".tmp"));
}

}  // namespace
}  // namespace vopa

namespace vopa {
namespace {

// One stray comma must not cost the user their identity, name, permissions, folders, design and window.
TEST_F(SettingsTest, BrokenFileIsSetAsideAndWhatItHeldIsKept) {
    Json first = load();
    first["display_name"] = "Mia";
    first["setup_complete"] = true;
    first["scan_permission"] = true;
    first["manual_folders"] = Json::array({"/games/a", "/games/b"});
    first["steam_api_key"] = "secret-key";
    first["ui_theme"] = {{"accent", "#ff4400"}, {"radius", 14}};
    first["window_geometry"] = {{"x", 40}, {"y", 30}, {"w", 1400}, {"h", 900}, {"maximized", false}};
    first["games_view"] = "grid";
    save(first);
    std::string text = read_file(settings_file());
    // One comma before display_name breaks the JSON.
    text.insert(text.find("\"display_name\""), ",");  // the stray comma
    write_file(settings_file(), text);

    // load recovers what the broken text still holds; the token and the API key come from the
    // protected file, which the comma did not touch.
    const Json loaded = load();
    EXPECT_EQ(loaded["client_id"], first["client_id"]);
    EXPECT_EQ(loaded["client_token"], first["client_token"]) << "the protected secrets live apart";
    EXPECT_EQ(loaded["steam_api_key"], "secret-key");
    EXPECT_EQ(loaded["display_name"], "Mia");
    EXPECT_EQ(loaded["setup_complete"], true);
    EXPECT_EQ(loaded["manual_folders"], first["manual_folders"]);
    for (const char* key : {"ui_theme", "window_geometry", "games_view"})
        EXPECT_EQ(loaded[key], first[key]) << key;

    EXPECT_EQ(plain_file()["display_name"], "Mia") << "what was read is the store again";
    // After the rewrite the secret key is absent from the plain file, not just blank.
    EXPECT_FALSE(plain_file().contains("steam_api_key")) << "no secret in the plain file";
    // take_set_aside reports each moved file once, then is empty.
    const auto told = folder_.take_set_aside();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].file, "settings.json");
    // The copy is named settings.json.broken- followed by eight and six digits.
    EXPECT_THAT(told[0].kept_as, FullyMatches(R"(settings\.json\.broken-[0-9]{8}-[0-9]{6})"));
    // The copy holds exactly the broken text.
    EXPECT_EQ(read_file(data_dir() / told[0].kept_as), text);
    EXPECT_TRUE(folder_.take_set_aside().empty()) << "told once";
}

TEST_F(SettingsTest, OnlyTheNewestBrokenCopiesAreKeptAndListenersHearOfNewOnes) {
    std::vector<std::string> heard;
    folder_.on_set_aside([&](const DataFolder::SetAside& moved) { heard.push_back(moved.file); });
    const auto store = data_dir() / "history.json";
    // Two more broken files than KEEP_BROKEN; each is a list cut off inside a number.
    for (std::size_t i = 0; i < DataFolder::KEEP_BROKEN + 2; ++i) {
        write_file(store, "[1," + std::to_string(i));
        // Every load returns the readable start, [1].
        EXPECT_EQ(folder_.load_json(store, Json::array()), Json::array({1}))
            << "a number cut short is dropped";
    }
    write_file(store, "[1]");
    // A valid file is read without being set aside.
    EXPECT_EQ(folder_.load_json(store, nullptr), Json::array({1}));
    std::size_t kept = 0;
    bool newest_kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir())) {
        if (entry.path().filename().string().starts_with("history.json.broken-")) {
            ++kept;
            // The newest copy holds the last index written, KEEP_BROKEN + 1.
            newest_kept |= read_file(entry.path()) == "[1," + std::to_string(DataFolder::KEEP_BROKEN + 1);
        }
    }
    // Copies beyond KEEP_BROKEN are removed, yet the listener heard every set-aside.
    EXPECT_EQ(kept, DataFolder::KEEP_BROKEN);
    EXPECT_TRUE(newest_kept);
    EXPECT_EQ(heard.size(), DataFolder::KEEP_BROKEN + 2);
    // Clears the listener, whose lambda refers to the local heard, before heard goes out of scope.
    folder_.on_set_aside({});
}

}  // namespace
}  // namespace vopa
