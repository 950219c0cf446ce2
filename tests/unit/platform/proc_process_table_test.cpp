// The /proc process table: names of native and Wine-run processes, parent links, and ending a whole
// process tree by image name.
#include "hub/platform/linux/proc_process_table.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/platform/process_tree.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A prepared procfs entry: its executable link, stat line and command line.
void add_process(const std::filesystem::path& root, int pid, const std::string& exe, int ppid,
                 const std::string& comm, const std::string& cmdline) {
    const auto dir = root / std::to_string(pid);
    std::filesystem::create_directories(dir);
    if (!exe.empty()) std::filesystem::create_symlink(exe, dir / "exe");
    test::write_file(dir / "stat",
                     std::to_string(pid) + " (" + comm + ") S " + std::to_string(ppid) + " 1 1 0");
    test::write_file(dir / "cmdline", cmdline);
}

const ProcessInfo* find(const std::vector<ProcessInfo>& list, std::uint32_t pid) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ProcessInfo& p) { return p.pid == pid; });
    return it == list.end() ? nullptr : &*it;
}

TEST(ProcProcessTable, NamesFromExecutableAndFromTheProgramAWineLoaderRuns) {
    test::TempDir dir;
    const auto root = dir / "proc";
    using namespace std::string_literals;
    add_process(root, 10, "/usr/bin/bash", 1, "bash", "bash\0"s);
    add_process(root, 11, "/opt/proton/files/bin/wine64-preloader", 10, "Game-Win64-Shi",
                "C:\\Games\\Game\\Binaries\\Game-Win64-Shipping.exe\0-dx12\0"s);
    // While the loader starts, the loader names still stand before the program.
    add_process(root, 12, "/usr/bin/wine64", 10, "wine64", "/usr/bin/wine64\0setup.exe\0"s);
    add_process(root, 13, "/home/u/game.bin (deleted)", 1, "odd ) name (x", "game.bin\0"s);
    add_process(root, 14, "", 2, "kworker/0:1", ""s);    // kernel thread: no executable
    std::filesystem::create_directories(root / "self");  // not a pid
    test::write_file(root / "uptime", "1.0");

    const auto list = ProcProcessTable(root).snapshot();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_THAT(find(list, 10)->image_names, ElementsAre("bash"));
    EXPECT_THAT(find(list, 11)->image_names, ElementsAre("wine64-preloader", "Game-Win64-Shipping.exe"));
    EXPECT_EQ(find(list, 11)->parent_pid, 10u);
    EXPECT_THAT(find(list, 12)->image_names, ElementsAre("wine64", "setup.exe"));
    EXPECT_THAT(find(list, 13)->image_names, ElementsAre("game.bin"));
    EXPECT_EQ(find(list, 13)->parent_pid, 1u) << "stat fields are read after the last parenthesis";
    EXPECT_THAT(find(list, 14)->image_names, IsEmpty());
    EXPECT_THAT(find(list, 10)->image_paths, ElementsAre("/usr/bin/bash"));
    EXPECT_THAT(find(list, 13)->image_paths, ElementsAre("/home/u/game.bin"));
    // "C:" of a prefix that is not prepared here: the program's own path stays unknown.
    EXPECT_THAT(find(list, 11)->image_paths, ElementsAre("/opt/proton/files/bin/wine64-preloader", ""));

    // The lighter snapshot of the refresh cycle: the same names, no parent links.
    const auto light = ProcProcessTable(root).image_snapshot();
    ASSERT_EQ(light.size(), 5u);
    EXPECT_THAT(find(light, 11)->image_names, ElementsAre("wine64-preloader", "Game-Win64-Shipping.exe"));
    EXPECT_EQ(find(light, 11)->parent_pid, 0u);
}

// One run of a program is its pid with its start (field 22 of the stat line); an ended process that
// waits for its parent to reap it no longer runs.
TEST(ProcProcessTable, StartTimeNamesOneRunOfARunningProcess) {
    test::TempDir dir;
    const auto root = dir / "proc";
    auto stat_line = [](int pid, const std::string& comm, char state, const std::string& start) {
        std::string line = std::to_string(pid) + " (" + comm + ") " + state + " 1";
        for (int field = 5; field <= 21; ++field)
            line += " " + std::to_string(field);
        return line + " " + start + " 8000 300\n";
    };
    for (const auto& [pid, stat] :
         std::vector<std::pair<int, std::string>>{{20, stat_line(20, "game", 'S', "123456789")},
                                                  {21, stat_line(21, "odd ) (name 1 2", 'R', "42")},
                                                  {22, stat_line(22, "ended", 'Z', "77")},
                                                  {23, "23 (cut) S 1 2 3"}}) {
        std::filesystem::create_directories(root / std::to_string(pid));
        test::write_file(root / std::to_string(pid) / "stat", stat);
    }
    const ProcProcessTable table(root);
    EXPECT_EQ(table.start_time(20), 123456789u);
    EXPECT_EQ(table.start_time(21), 42u) << "fields are read after the last parenthesis";
    EXPECT_EQ(table.start_time(22), std::nullopt) << "a zombie has ended";
    EXPECT_EQ(table.start_time(23), std::nullopt);
    EXPECT_EQ(table.start_time(24), std::nullopt);

    const ProcProcessTable system;
    const auto own = system.start_time(static_cast<std::uint32_t>(getpid()));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(system.start_time(static_cast<std::uint32_t>(getpid())), own);
}

TEST(ProcProcessTable, WindowsPathsOfWineProgramsMapThroughThePrefix) {
    test::TempDir dir;
    const auto prefix = dir / "pfx";
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directories(prefix / "drive_c");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    const std::string drive_c = std::filesystem::canonical(prefix / "drive_c").string();
    struct Case {
        const char* program;
        std::string path;
    };
    for (const Case& c : {Case{"C:\\Games\\A\\a.exe", drive_c + "/Games/A/a.exe"},
                          Case{"c:/Games/B/b.exe", drive_c + "/Games/B/b.exe"},
                          Case{"Z:\\home\\u\\g.exe", "/home/u/g.exe"},
                          Case{"/home/u/native/g.exe", "/home/u/native/g.exe"},
                          Case{"D:\\x.exe", ""},  // no such drive in the prefix
                          Case{"setup.exe", ""}}) {
        EXPECT_EQ(unix_path_of_wine_program(c.program, prefix), c.path) << c.program;
    }
}

TEST(ProcProcessTable, MissingProcfsGivesAnEmptySnapshot) {
    EXPECT_THAT(ProcProcessTable("/nonexistent/proc").snapshot(), IsEmpty());
}

TEST(ProcessTree, DescendantsComeFirstAndTheCallerIsSpared) {
    const std::vector<ProcessInfo> processes = {
        {1, 0, {"init"}},        {50, 1, {"hub"}},     {60, 50, {"Game.exe"}},  // started by the hub
        {61, 60, {"crash.bin"}}, {62, 61, {"helper"}}, {70, 1, {"GAME.EXE"}},
        {71, 70, {"game.exe"}},  {80, 1, {"other"}},
    };
    EXPECT_THAT(processes_to_end(processes, "game.exe", 50), ElementsAreArray({62u, 61u, 60u, 71u, 70u}));
    // A hub that itself carries the name (or was started by such a process) is never ended.
    EXPECT_THAT(processes_to_end(processes, "hub", 50), IsEmpty());
    EXPECT_THAT(processes_to_end(processes, "init", 50), IsEmpty()) << "an ancestor of the caller";
    EXPECT_THAT(processes_to_end(processes, "nothing.exe", 50), IsEmpty());
}

TEST(ProcessTree, FileNameTakesBothSeparators) {
    EXPECT_EQ(file_name_of("C:\\Games\\A\\a.exe"), "a.exe");
    EXPECT_EQ(file_name_of("/opt/x/b.exe"), "b.exe");
    EXPECT_EQ(file_name_of("plain"), "plain");
    EXPECT_EQ(file_name_of("dir/"), "");
}

bool gone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    return line.find(") Z ") != std::string::npos;  // a zombie waiting for its reaper has ended
}

TEST(ProcProcessTable, RealProcessIsSeenAndItsTreeEnded) {
    test::TempDir dir;
    const auto shell = dir / "TreeGame.exe";
    const auto sleeper = dir / "tree-child";
    std::filesystem::copy_file("/bin/sh", shell);
    std::filesystem::copy_file("/bin/sleep", sleeper);
    // The shell copy starts a child and waits for it.
    auto parent = test::ChildProcess::start(shell.string(), {"-c", sleeper.string() + " 30 & wait"}, {});
    ASSERT_GT(parent.pid, 0);

    ProcProcessTable table;
    std::uint32_t child_pid = 0;
    test::wait_until(
        [&] {
            for (const ProcessInfo& p : table.snapshot()) {
                if (p.parent_pid == static_cast<std::uint32_t>(parent.pid) &&
                    std::find(p.image_names.begin(), p.image_names.end(), "tree-child") !=
                        p.image_names.end())
                    child_pid = p.pid;
            }
            return child_pid != 0;
        },
        std::chrono::seconds(20));
    ASSERT_NE(child_pid, 0u) << "the child appears with its parent link";
    const auto snapshot = table.snapshot();
    ASSERT_NE(find(snapshot, static_cast<std::uint32_t>(parent.pid)), nullptr);
    EXPECT_THAT(find(snapshot, static_cast<std::uint32_t>(parent.pid))->image_names,
                ElementsAre("TreeGame.exe"));

    EXPECT_EQ(table.kill_image("treegame.EXE"), 2);
    // Killed, or ended on its own a moment earlier because its child (killed first) was gone.
    const int parent_end = parent.finish();
    EXPECT_TRUE(parent_end == -SIGKILL || parent_end == 0) << parent_end;
    EXPECT_TRUE(
        test::wait_until([&] { return gone(static_cast<pid_t>(child_pid)); }, std::chrono::seconds(20)));
    EXPECT_EQ(table.kill_image("TreeGame.exe"), 0);
}

// Two installs whose executables share one name: ending one leaves the other running.
TEST(ProcProcessTable, EndProgramEndsOnlyTheProcessesOfThatPath) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "one");
    std::filesystem::create_directories(dir / "two");
    std::filesystem::copy_file("/bin/sleep", dir / "one/Ancient.exe");
    std::filesystem::copy_file("/bin/sleep", dir / "two/Ancient.exe");
    auto one = test::ChildProcess::start((dir / "one/Ancient.exe").string(), {"30"}, {});
    auto two = test::ChildProcess::start((dir / "two/Ancient.exe").string(), {"30"}, {});
    ASSERT_GT(one.pid, 0);
    ASSERT_GT(two.pid, 0);
    ProcProcessTable table;
    const auto running_from = [&](const std::filesystem::path& exe) {
        for (const ProcessInfo& p : table.image_snapshot()) {
            if (!p.image_paths.empty() && p.image_paths[0] == exe.string()) return true;
        }
        return false;
    };
    for (int i = 0; i < 250 && !(running_from(dir / "one/Ancient.exe") && running_from(dir / "two/Ancient.exe")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const EndResult ended = table.end_program(ProgramMatch{(dir / "two/Ancient.exe").string(), "Ancient.exe", true});
    EXPECT_EQ(ended.matched, 1);
    EXPECT_EQ(ended.survived, 0);
    EXPECT_EQ(two.finish(), -SIGKILL);
    EXPECT_EQ(::kill(one.pid, 0), 0) << "the other install keeps running";
    const EndResult again = table.end_program(ProgramMatch{(dir / "two/Ancient.exe").string(), "Ancient.exe", true});
    EXPECT_EQ(again.matched, 0) << "nothing of it runs any more";
    ::kill(one.pid, SIGKILL);
    one.finish();
}

}  // namespace
}  // namespace vopa::platform
