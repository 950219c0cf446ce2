// Choosing a game's main executable: scoring, folder order, ties, the preferred file and odd folders.
#include "hub/games/guess_executable.h"

#include <gtest/gtest.h>

#include "hub/games/game_paths.h"
#include "tests/support/games_fixture.h"

namespace vopa::games {
namespace {

using namespace test;

// Each test gets its own temporary folder and fake environment, and `guess` passes the folder as
// text together with the optional preferred file.
class GuessExecutable : public ::testing::Test {
  protected:
    TempDir dir;
    platform::FakeEnvironment env;
    std::string guess(const fs::path& folder, std::string_view preferred = {}) {
        return guess_executable(env, text(folder), preferred);
    }
};

// Each row is a file name, a size and the expected score with the third argument set to true.
// game.exe at 10 MiB and other.exe at 40 MiB both score 140, which is the tie that
// EqualScoresGoToTheFirstListedFile depends on. The shipping binary at 150 MiB scores 180 against
// the launcher's 70, which decides TheLargeShippingBinaryBeatsTheLauncher.
TEST(ExecutableScore, Rules) {
    struct Case {
        const char* name;
        std::uintmax_t size;
        int expected;
    };
    const Case cases[] = {
        {"gamelauncher.exe", 50 * MIB, 70},
        {"game-win64-shipping.exe", 150 * MIB, 180},
        {"game.exe", 10 * MIB, 140},
        {"other.exe", 40 * MIB, 140},
        {"peace.exe", 0, 20},               // "eac" is a plain substring
        {"unins000.exe", MIB - 1, 20},      // fractions of a MiB are dropped
        {"setup_crash_report.exe", 0, 20},  // the penalty applies once
        {"start.exe", 500 * MIB, 210},
    };
    // Streaming the name makes a failing row say which file it was.
    for (const Case& c : cases)
        EXPECT_EQ(executable_score(c.name, c.size, true), c.expected) << c.name;
    // With the third argument false, play.exe at size 0 is expected to score 130.
    EXPECT_EQ(executable_score("play.exe", 0, false), 130);
}

// The shipping binary sits in a subfolder, yet its 180 still beats the 70 of the launcher in the
// install folder.
TEST_F(GuessExecutable, TheLargeShippingBinaryBeatsTheLauncher) {
    make_file(dir / "GameLauncher.exe", 50 * MIB);
    make_file(dir / "binaries" / "Game-Win64-Shipping.exe", 150 * MIB);
    EXPECT_EQ(guess(dir.path()), text(dir / "binaries" / "Game-Win64-Shipping.exe"));
}

// Only one .exe exists and the text file is not a candidate, so the uninstaller's low score of 20
// still wins.
TEST_F(GuessExecutable, AnUninstallerAloneIsStillChosen) {
    make_file(dir / "unins000.exe", 2 * MIB);
    make_file(dir / "readme.txt");
    EXPECT_EQ(guess(dir.path()), text(dir / "unins000.exe"));
}

// The filesystem decides directory_iterator order, so the test reads which file comes first
// instead of naming one.
TEST_F(GuessExecutable, EqualScoresGoToTheFirstListedFile) {
    make_file(dir / "Game.exe", 10 * MIB);
    make_file(dir / "Other.exe", 40 * MIB);
    std::string first_listed;
    // Only the first entry matters, so the loop stops after one step.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        first_listed = text(entry.path());
        break;
    }
    EXPECT_EQ(guess(dir.path()), first_listed);
}

// All three files are empty, so the scores tie and only the search order decides. First the root's
// c.exe must win. Once it is removed, bin/b.exe must win over Win64/a.exe.
TEST_F(GuessExecutable, TheInstallFolderComesBeforeItsSubfoldersOnTies) {
    make_file(dir / "Win64" / "a.exe");
    make_file(dir / "bin" / "b.exe");
    make_file(dir / "c.exe");
    EXPECT_EQ(guess(dir.path()), text(dir / "c.exe"));
    fs::remove(dir / "c.exe");
    EXPECT_EQ(guess(dir.path()), text(dir / "bin" / "b.exe"));
}

// tools is not a searched subfolder, bin/deeper is two levels down, and folder.exe is a directory,
// so no candidate is left and the result is "".
TEST_F(GuessExecutable, OnlyTheKnownSubfoldersAreSearchedAndNeverDeeper) {
    make_file(dir / "tools" / "big.exe", 200 * MIB);
    make_file(dir / "bin" / "deeper" / "big.exe", 200 * MIB);
    make_file(dir / "bin" / "folder.exe" / "x");  // a folder named like an executable is no candidate
    EXPECT_EQ(guess(dir.path()), "");
}

// Real.exe has size 0 and scores below Huge.exe at 300 MiB, so getting Real.exe back shows that
// the preferred file overrides the scores.
TEST_F(GuessExecutable, PreferredFile) {
    make_file(dir / "Binaries" / "Win64" / "Real.exe");
    make_file(dir / "Huge.exe", 300 * MIB);
    make_file(dir / "notes.txt");
    // A relative preferred path with backslashes is resolved under the install folder.
    EXPECT_EQ(guess(dir.path(), "Binaries\\Win64\\Real.exe"), text(dir / "Binaries" / "Win64" / "Real.exe"));
    // An absolute preferred path gives the same result.
    EXPECT_EQ(guess(dir.path(), text(dir / "Binaries" / "Win64" / "Real.exe")),
              text(dir / "Binaries" / "Win64" / "Real.exe"));
    // Not an executable, or missing: the heuristic decides.
    EXPECT_EQ(guess(dir.path(), "notes.txt"), text(dir / "Huge.exe"));
    EXPECT_EQ(guess(dir.path(), "Missing.exe"), text(dir / "Huge.exe"));
}

// A folder with no files, a path that does not exist, an empty string and a regular file all give
// "".
TEST_F(GuessExecutable, EmptyOrMissingFolderGivesNothing) {
    EXPECT_EQ(guess(dir.path()), "");
    EXPECT_EQ(guess(dir / "missing"), "");
    EXPECT_EQ(guess_executable(env, ""), "");
    make_file(dir / "file.exe");
    EXPECT_EQ(guess(dir / "file.exe"), "");  // a file is not a folder
}

#ifndef _WIN32
// POSIX only. bin points at game itself, x64 reaches game through bin, and Win64 points at itself.
// The result is still the plain path of run.exe, not a path through one of the links.
TEST_F(GuessExecutable, LinksAndLoopsDoNotDisturbTheSearch) {
    make_file(dir / "game" / "run.exe", 5 * MIB);
    fs::create_directory_symlink(".", dir / "game" / "bin");
    fs::create_directory_symlink("bin", dir / "game" / "x64");      // a chain leading to the same folder
    fs::create_directory_symlink("Win64", dir / "game" / "Win64");  // a loop that never resolves
    EXPECT_EQ(guess(dir / "game"), text(dir / "game" / "run.exe"));
}
#endif

}  // namespace
}  // namespace vopa::games
