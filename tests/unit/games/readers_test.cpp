// The small readers the sources share: quoted key/value pairs, registry values and path texts.
#include <gtest/gtest.h>

#include "hub/games/game_paths.h"
#include "hub/games/sources/quoted_value.h"
#include "hub/games/sources/registry_reader.h"
#include "hub/platform/fake/fake_registry.h"

namespace vopa::games {
namespace {

// Each case feeds one text and key to extract_quoted_value. Together they pin these rules: the key
// matches whatever its letter case, and the first match wins even when its value is empty. The key
// must be a whole quoted token, so "fullname" never matches "name", and it is taken literally
// rather than as a pattern. A value counts only when it is quoted and set apart from the key by
// white space. Doubled backslashes in the value come back single.
TEST(ExtractQuotedValue, Cases) {
    struct Case {
        const char* text;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"\"AppID\"\t\t\"620\"\n\"appid\"\t\t\"999\"", "appid", "620"},
        {"\"installdir\"  \"C:\\\\Games\\\\Portal 2\"", "installdir", "C:\\Games\\Portal 2"},
        {"\"name\"\n\n\t\"split over lines\"", "name", "split over lines"},
        {"\"name\"\t\"\"\n\"name\"\t\"second\"", "name", ""},
        {"\"name\"\"glued\"", "name", ""},         // no white space between key and value
        {"\"name\"\t\"unterminated", "name", ""},  // no closing quote anywhere
        {"\"name\" value", "name", ""},            // value not quoted
        {"\"fullname\"\t\"x\"\n\"name\"\t\"y\"", "name", "y"},
        {"\"a.b\"\t\"literal\"\n\"axb\"\t\"regex\"", "a.b", "literal"},
        {"\"name\"\t\"x\"", "missing", ""},
        {"", "name", ""},
    };
    // All cases share one test, so the text is streamed into the failure message to show which
    // case failed.
    for (const Case& c : cases)
        EXPECT_EQ(extract_quoted_value(c.text, c.key), c.expected) << c.text;
}

// extract_quoted_values collects every match in text order. "PATH" counts despite its case, and
// the empty value is skipped. The quoted "path" inside the label's value is not taken as a key. A
// value on the next line still counts, and the unterminated last value is dropped, which leaves
// one, two, three.
TEST(ExtractQuotedValues, KeepsNonEmptyValuesInTextOrder) {
    const char* text =
        "\"path\"\t\"one\"\n\"PATH\" \"two\"\n\"path\"\t\"\"\n\"label\" \"say \\\"path\\\"\"\n"
        "\"path\"\n\t\"three\"\n\"path\"\t\"open";
    EXPECT_EQ(extract_quoted_values(text, "path"), (std::vector<std::string>{"one", "two", "three"}));
}

// One key in the fake registry holds a text, a number and an unnamed default value in the default
// view, plus a text stored only in the 32-bit view.
TEST(RegistryReader, ReadsTypedValuesAndTreatsOtherTypesAsNoText) {
    platform::FakeRegistry registry;
    registry.set(RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Path", std::string("C:\\App"));
    registry.set(RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Count", std::uint64_t{7});
    registry.set(RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "", std::string("default"));
    registry.set(RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Wow", std::string("32-bit"),
                 RegistryView::Registry32);

    // reg_read keeps the stored type, so the number comes back as a uint64_t.
    auto count = reg_read(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Count");
    ASSERT_TRUE(count);
    EXPECT_EQ(std::get<std::uint64_t>(*count), 7u);
    EXPECT_EQ(reg_read_text(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Path"),
              "C:\\App");
    // An empty value name reads the key's default value.
    EXPECT_EQ(reg_read_text(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", ""), "default");
    // reg_read_text yields text values only; the number gives "" rather than its digits.
    EXPECT_EQ(reg_read_text(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Count"), "");
    // Values are looked up per root and per view. The same path under another root, or a value
    // stored only in Registry32 read without that view, gives nothing.
    EXPECT_FALSE(reg_read(registry, RegistryRoot::CurrentUser, "SOFTWARE\\Vendor\\App", "Path"));
    EXPECT_FALSE(reg_read(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Wow"));
    EXPECT_EQ(reg_read_text(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor\\App", "Wow",
                            RegistryView::Registry32),
              "32-bit");
    // reg_subkeys lists only direct children by name. An unknown key gives an empty list rather
    // than a failure.
    EXPECT_EQ(reg_subkeys(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Vendor"),
              std::vector<std::string>{"App"});
    EXPECT_TRUE(reg_subkeys(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Nobody").empty());
}

// Every call of this backend throws. The test shows that reg_read and reg_subkeys catch that and
// return nothing or an empty list.
TEST(RegistryReader, ABackendThatThrowsGivesNothing) {
    struct ThrowingRegistry final : platform::Registry {
        std::optional<platform::RegistryValue> read(RegistryRoot, const std::string&, const std::string&,
                                                    RegistryView) const override {
            throw std::runtime_error("access denied");
        }
        std::vector<std::string> subkeys(RegistryRoot, const std::string&, RegistryView) const override {
            throw std::runtime_error("access denied");
        }
    } registry;
    EXPECT_FALSE(reg_read(registry, RegistryRoot::LocalMachine, "A", "B"));
    EXPECT_TRUE(reg_subkeys(registry, RegistryRoot::LocalMachine, "A").empty());
}

TEST(GamePaths, SplittingAndJoiningPathTexts) {
#ifdef _WIN32
    EXPECT_EQ(join_path("C:\\Steam", "steamapps\\common"), "C:\\Steam\\steamapps\\common");
    EXPECT_EQ(join_path("C:\\", "Games"), "C:\\Games");
    EXPECT_EQ(parent_folder("C:\\Steam\\steam.exe"), "C:\\Steam");
    EXPECT_EQ(parent_folder("C:\\steam.exe"), "C:\\");
    EXPECT_EQ(last_component("C:\\Games\\Portal 2\\"), "Portal 2");
    EXPECT_EQ(last_component("C:\\"), "");
    EXPECT_TRUE(is_absolute_path("D:/Games"));
    EXPECT_FALSE(is_absolute_path("Binaries\\Win64\\x.exe"));
#else
    // Windows-style relative parts (from manifests and fixed launcher layouts) work over host paths.
    EXPECT_EQ(join_path("/steam", "steamapps\\common"), "/steam/steamapps/common");
    EXPECT_EQ(join_path("/", "Games"), "/Games");
    EXPECT_EQ(join_path("/a\\b", "c"), "/a\\b/c");  // a backslash in the host path itself is a name character
    EXPECT_EQ(parent_folder("/steam/steam.exe"), "/steam");
    EXPECT_EQ(parent_folder("/steam.exe"), "/");
    // A bare file name has no parent folder and gives an empty text.
    EXPECT_EQ(parent_folder("steam.exe"), "");
    EXPECT_EQ(last_component("/games/Portal 2/"), "Portal 2");
    EXPECT_EQ(last_component("/"), "");
    EXPECT_TRUE(is_absolute_path("/games"));
    EXPECT_FALSE(is_absolute_path("Binaries\\Win64\\x.exe"));
#endif
    // These checks hold on every host. file_stem strips only the last extension. has_exe_suffix
    // ignores letter case but needs ".exe" at the very end.
    EXPECT_EQ(file_stem("Start.Game.exe"), "Start.Game");
    EXPECT_TRUE(has_exe_suffix("GAME.EXE"));
    EXPECT_FALSE(has_exe_suffix("game.exe.txt"));
}

}  // namespace
}  // namespace vopa::games
