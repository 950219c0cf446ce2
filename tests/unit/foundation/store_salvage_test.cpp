// Damaged stores: every element that still reads on its own is kept, and the damaged file stays aside.
#include "hub/foundation/store_salvage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

Json entries(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(
            {{"title", "Spiel \"" + std::to_string(i) + "\" – Ä"}, {"duration", i}, {"tags", {"a", "b"}}});
    return list;
}

// The store as the hub writes it, one value per line.
std::string written(const Json& value) {
    return dump_store(value);
}

// `text` with `damage` put in front of the n-th occurrence of `marker`.
std::string damaged(std::string text, const std::string& marker, int n, const std::string& damage) {
    std::size_t at = text.find(marker);
    for (int i = 0; i < n; ++i)
        at = text.find(marker, at + 1);
    return text.insert(at, damage);
}

TEST(StoreSalvage, AListKeepsEveryElementThatStillReads) {
    const Json all = entries(60);
    const std::string store = written(all);
    struct Case {
        const char* what;
        std::string text;
        std::size_t recovered;
    };
    const Case cases[] = {
        {"a stray comma after 50 entries", damaged(store, "{", 50, ","), 60},
        {"a comma before the end", damaged(store, "\n]", 0, ","), 60},
        {"a stray character between entries", damaged(store, "{", 20, "x"), 60},
        {"a damaged value costs its entry only", damaged(store, "\"duration\": 7,", 0, "07"), 59},
        {"a lost quote costs its entry only", damaged(store, "\"title\": \"Spiel \\\"9", 0, "\""), 59},
        {"a stray closing bracket", damaged(store, "{", 30, "]"), 60},
        {"cut short inside an entry (power cut)", store.substr(0, store.find("\"duration\": 42")), 42},
        {"cut short after a complete entry", store.substr(0, store.find("{", store.find("\"duration\": 42"))),
         43},
        {"a byte-order mark", "\xEF\xBB\xBF" + store, 60},
        {"no list at all", "{\"title\": 1", 0},
        {"nothing but garbage", "\x01\x02 not json", 0},
    };
    for (const Case& c : cases) {
        const Salvaged salvaged = salvage_list(c.text);
        EXPECT_EQ(salvaged.recovered, c.recovered) << c.what;
        ASSERT_EQ(salvaged.value.size(), c.recovered) << c.what;
        for (const Json& entry : salvaged.value)
            EXPECT_EQ(entry, all[entry["duration"].get<std::size_t>()]) << c.what;
    }
}

TEST(StoreSalvage, ACutNumberIsNotTakenForAnotherValue) {
    EXPECT_EQ(salvage_list("[1, 22, 33").value, Json::array({1, 22}));
    EXPECT_EQ(salvage_list("[1, \"ab\", \"c").value, Json::array({1, "ab"}));
}

TEST(StoreSalvage, AMapKeepsEveryMemberThatStillReads) {
    const Json settings = {{"display_name", "Mia, \"die Große\""},
                           {"ui_theme", {{"accent", "#ff0000"}, {"radius", 8}}},
                           {"window_geometry", {{"x", 10}, {"maximized", false}}},
                           {"game_order", {"b", "a"}},
                           {"setup_complete", true},
                           {"language", "en"}};
    const std::string store = written(settings);
    Json expected = settings;
    expected.erase("game_order");
    EXPECT_EQ(salvage_map(damaged(store, "\"display_name\"", 0, ",")).value, settings);
    EXPECT_EQ(salvage_map(damaged(store, "\"b\"", 0, "x")).value, expected)
        << "the damaged member alone is lost";
    EXPECT_EQ(salvage_map(damaged(store, "\"language\"", 0, "\"")).value.size(), 5u);
    EXPECT_EQ(salvage_map(store.substr(0, store.find("\"setup_complete\""))).value.size(), 4u);
    EXPECT_EQ(salvage_map("{\"a\": 1, \"a\": 2,}").value, Json({{"a", 2}}));
    EXPECT_EQ(salvage_map("[1, 2").recovered, 0u);
}

// The data folder keeps the damaged file aside unchanged, goes on with what could be read, writes that
// back at once (a hub that ends before its next write still has it) and says how much was kept.
TEST(StoreSalvage, TheDataFolderWritesTheSalvagedStoreBackAndTellsWhatItKept) {
    test::TempDir dir;
    platform::FakeSecretProtector protector;
    DataFolder folder(dir.path(), protector);
    const auto store = dir / "history.json";
    const std::string text = damaged(written(entries(50)), "\n]", 0, ",");
    test::write_file(store, text);

    EXPECT_EQ(folder.load_json(store, Json::array()), entries(50));
    EXPECT_EQ(load_json(store, nullptr), entries(50)) << "written back";
    const auto told = folder.take_set_aside();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].file, "history.json");
    EXPECT_EQ(told[0].recovered, 50u);
    EXPECT_EQ(test::read_file(dir / told[0].kept_as), text) << "the damaged file is kept as it was";

    test::write_file(store, "garbage");
    EXPECT_EQ(folder.load_json(store, Json::array()), Json::array());
    EXPECT_FALSE(std::filesystem::exists(store)) << "nothing read: nothing written in its place";
    EXPECT_EQ(folder.take_set_aside().at(0).recovered, 0u);
}

}  // namespace
}  // namespace vopa
