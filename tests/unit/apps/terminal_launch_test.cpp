// Terminal programs: which terminal emulator runs them, and a real start through a fake emulator that
// writes down what it was handed.
#include "hub/apps/terminal_launch.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "hub/apps/app_actions.h"
#include "hub/apps/app_rules.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_shell.h"
#include "hub/platform/linux/posix_process_launcher.h"
#include "hub/platform/platform.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa::apps {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;

// Fixture: a fresh temporary folder per test, and an environment object whose PATH, TERMINAL and
// HOME the tests set and then hand to find_terminal and AppActions.
class TerminalLaunch : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeEnvironment env;

    // Writes body to folder/name, sets its mode and returns the full path, which is what
    // find_terminal reports. The default 0755 makes it runnable; 0644 gives a file that is on PATH
    // but not executable.
    std::string program(const fs::path& folder, const std::string& name,
                        const std::string& body = "#!/bin/sh\n", mode_t mode = 0755) {
        const fs::path path = folder / name;
        write_file(path, body);
        chmod(path.c_str(), mode);
        return path.string();
    }
};

TEST_F(TerminalLaunch, TheUsersEmulatorComesFirstThenDebiansThenACommonOne) {
    // Each name in installed becomes a program in the case's own folder, and a leading '!' makes
    // it non-executable. words are the run_words expected in front of the command.
    struct Case {
        const char* what;
        std::vector<std::string> installed;
        std::optional<std::string> terminal;  // $TERMINAL; "<bin>/" stands for the case's folder
        const char* chosen;                   // nullptr: none
        std::vector<std::string> words;
    };
    // The table fixes the order. A TERMINAL that names an installed program wins, by name or by
    // path. A TERMINAL that cannot be found falls back to x-terminal-emulator. Without TERMINAL,
    // gnome-terminal is taken over xterm. A file without the execute bit counts as absent.
    const Case cases[] = {
        {"$TERMINAL by name", {"kitty", "x-terminal-emulator"}, "kitty", "kitty", {}},
        {"$TERMINAL as a path", {"my-term", "xterm"}, "<bin>/my-term", "my-term", {"-e"}},
        {"$TERMINAL not installed", {"x-terminal-emulator", "xterm"}, "gone", "x-terminal-emulator", {"-e"}},
        {"common ones in their order", {"xterm", "gnome-terminal"}, std::nullopt, "gnome-terminal", {"--"}},
        {"one that takes a command string after -e",
         {"xfce4-terminal"},
         std::nullopt,
         "xfce4-terminal",
         {"-x"}},
        {"a file that is not executable", {"!xterm"}, std::nullopt, nullptr, {}},
        {"none at all", {}, std::nullopt, nullptr, {}},
    };
    // Each case gets a numbered folder of its own, so programs made for earlier cases are never on
    // PATH.
    int index = 0;
    for (const Case& c : cases) {
        const fs::path bin = dir / std::to_string(index++);
        fs::create_directories(bin);
        for (const std::string& name : c.installed) {
            if (name.starts_with('!')) {
                program(bin, name.substr(1), "#!/bin/sh\n", 0644);
            } else {
                program(bin, name);
            }
        }
        // "/nowhere" comes first, so the search must pass over a PATH entry that does not exist.
        // TERMINAL is cleared each round so one case's value cannot carry into the next.
        env.set("PATH", "/nowhere:" + bin.string());
        env.unset("TERMINAL");
        if (c.terminal) {
            std::string value = *c.terminal;
            // For the second case (index 1), "<bin>/my-term" becomes "<dir>/1/my-term"; substr(5)
            // drops the five characters of "<bin>".
            if (value.starts_with("<bin>")) value = bin.string() + value.substr(5);
            env.set("TERMINAL", value);
        }
        const std::optional<TerminalEmulator> found = find_terminal(env);
        // A null chosen means find_terminal must return nothing; continue skips the field checks.
        if (c.chosen == nullptr) {
            EXPECT_FALSE(found.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.what;
        // The program is reported as the full path in the case folder, even when TERMINAL gave
        // only the bare name.
        EXPECT_EQ(found->program, (bin / c.chosen).string()) << c.what;
        EXPECT_EQ(found->run_words, c.words) << c.what;
    }
}

// Started for real: the fake emulator on PATH gets the program and each argument as words of their own
// (a word with a space stays whole), and runs in the home folder.
TEST_F(TerminalLaunch, StartRunsTheProgramInsideTheEmulatorWordByWord) {
    const fs::path bin = dir / "bin";
    const fs::path home = dir / "home";
    fs::create_directories(home);
    // $0 is the script's own path, so the record lands at "<bin>/xterm.args". The script writes
    // the physical working directory, then each argument on its own line, into a .tmp file and
    // renames it, so the test never reads a half-written file.
    const std::string xterm =
        program(bin, "xterm",
                "#!/bin/sh\n{ pwd -P; for word in \"$@\"; do printf '%s\\n' \"$word\"; done; } > \"$0.tmp\"\n"
                "mv \"$0.tmp\" \"$0.args\"\n");
    // An empty script; only its path matters, as the command the emulator is asked to run.
    const std::string top = program(dir / "programs", "top");
    // PATH holds only bin, so this xterm is the only emulator that can be found, and per the table
    // above it takes -e.
    env.set("PATH", bin.string());
    env.set("HOME", home.string());
    const platform::Platform system = platform::make_platform();
    // The second argument contains a space to prove it reaches the emulator as one word rather
    // than two.
    AppRecord app = build_record(RecordContext{env, *system.crypto, "2026-01-01T10:00:00+01:00"}, "Top", top,
                                 SOURCE_START_MENU, {"-d", "two words"});
    // With terminal set, launch goes through find_terminal and the emulator instead of running the
    // program directly.
    app.terminal = true;
    platform::PosixProcessLauncher launcher;
    platform::FakeShell shell;
    const AppOutcome outcome = AppActions(launcher, nullptr, shell, env).launch(app);
    EXPECT_EQ(outcome.status, "Starte Top …") << outcome.error;
    const fs::path written = xterm + ".args";
    // The launcher starts the script without waiting for it, so the test polls for up to 20
    // seconds for the renamed file.
    ASSERT_TRUE(test::wait_until([&] { return fs::exists(written); }, std::chrono::seconds(20)));
    // pwd -P resolves links, so home is compared in canonical form. The expected five lines are
    // the folder, -e, the program path, -d and "two words".
    EXPECT_EQ(read_file(written), fs::canonical(home).string() + "\n-e\n" + top + "\n-d\ntwo words\n");
}

}  // namespace
}  // namespace vopa::apps
