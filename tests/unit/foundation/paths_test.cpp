// Path normalisation (Windows rules on every host, and the native form), existence and tolerant reads.
#include "hub/foundation/paths.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_environment.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

// Three known names; EMPTY is set but empty, and every other name is unset.
EnvLookup fixed_env() {
    return [](std::string_view name) -> std::optional<std::string> {
        if (name == "SystemRoot") return "C:\\Windows";
        if (name == "GAMES") return "D:/Games";
        if (name == "EMPTY") return "";
        return std::nullopt;
    };
}

struct Case {
    const char* input;
    const char* expected;
};

TEST(NormPathWindows, Cases) {
    const Case cases[] = {
        {"  \"%SystemRoot%/System32/\"  ", "C:\\Windows\\System32"},
        {"C:\\Games\\..\\Tools\\.\\x.exe", "C:\\Tools\\x.exe"},
        {"   ", ""},
        {"", ""},
        {"\"\"", ""},
        {"C:\\", "C:\\"},
        {"C:/", "C:\\"},
        {"C:\\\\Games\\\\\\Steam\\", "C:\\Games\\Steam"},
        {"c:\\MixedCase\\Dir", "c:\\MixedCase\\Dir"},
        {"C:\\..\\x", "C:\\x"},
        {"..\\x\\..\\..\\y", "..\\..\\y"},
        {"$GAMES\\Half-Life", "D:\\Games\\Half-Life"},
        {"${GAMES}/Portal", "D:\\Games\\Portal"},
        {"%UNSET%\\x", "%UNSET%\\x"},
        {"$UNSET\\x", "$UNSET\\x"},
        {"\\\\server\\share\\dir\\..\\file", "\\\\server\\share\\file"},
        {"\\\\?\\C:\\long\\..\\path", "\\\\?\\C:\\long\\..\\path"},
        {"50%% done", "50% done"},
        {"%SystemRoot\\x", "%SystemRoot\\x"},  // never closed: copied as written
        {"${GAMES\\x", "${GAMES\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(norm_path_windows(c.input, fixed_env()), c.expected) << c.input;
}

// The same rules with forward slashes: repeated slashes merge, the root stays /, and a trailing
// slash is dropped.
TEST(NormPathPosix, Cases) {
    const Case cases[] = {
        {" \"/home/u/Games/\" ", "/home/u/Games"},
        {"/opt/games/../tools/./x", "/opt/tools/x"},
        {"/", "/"},
        {"///a//b", "/a/b"},
        {"a/../../b", "../b"},
        {"${GAMES}/x", "D:/Games/x"},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(norm_path_posix(c.input, fixed_env()), c.expected) << c.input;
}

// norm_path uses the host's form and the given FakeEnvironment, not the process environment.
TEST(NormPath, NativeFormReadsTheGivenEnvironment) {
    platform::FakeEnvironment env{{"HOME", "/home/mia"}};
#ifdef _WIN32
    EXPECT_EQ(norm_path("$HOME/Spiele/", env), "\\home\\mia\\Spiele");
#else
    EXPECT_EQ(norm_path("$HOME/Spiele/", env), "/home/mia/Spiele");
#endif
}

TEST(PathExists, StoreEntriesFilesAndNothing) {
    test::TempDir dir;
    test::write_file(dir / "game.exe", "MZ");
    // shell:AppsFolder entries count as present in any letter case, with no file behind them.
    EXPECT_TRUE(path_exists("SHELL:AppsFolder\\Microsoft.WindowsCalculator_8wekyb3d8bbwe!App"));
    EXPECT_TRUE(path_exists("shell:appsfolder\\anything"));
    EXPECT_TRUE(path_exists((dir / "game.exe").string()));
    EXPECT_TRUE(path_exists(dir.path().string()));
    EXPECT_FALSE(path_exists((dir / "missing.exe").string()));
    // The empty string never counts as present.
    EXPECT_FALSE(path_exists(""));
}

TEST(SafeReadText, SkipsTheMarkAndRepairsBadBytes) {
    test::TempDir dir;
    test::write_file(dir / "a.txt", "\xEF\xBB\xBF\"Spiel\" \xFF end");
    // The leading mark is dropped and the bad byte is replaced, not removed; a missing file reads
    // as empty.
    EXPECT_EQ(safe_read_text(dir / "a.txt"), "\"Spiel\" \xEF\xBF\xBD end");
    EXPECT_EQ(safe_read_text(dir / "missing.txt"), "");
}

}  // namespace
}  // namespace vopa
