// The apps library: the start-up clean-up, scans merged in, additions and removals, the published
// copy, and the card actions with the app sessions they lead to and the ended apps they reap.
#include <gtest/gtest.h>

#include "hub/apps/app_library.h"
#include "hub/apps/apps_texts.h"
#include "hub/foundation/constants.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_process_launcher.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/fake/fake_shell.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

#ifndef _WIN32
#include "hub/platform/linux/posix_process_launcher.h"
#endif

namespace vopa::apps {
namespace {

using test::read_file;
using test::write_file;

class AppLibraryTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir / "data", secrets};
    platform::Platform platform = [] {
        platform::Platform p = platform::make_platform();
        p.environment = std::make_unique<platform::FakeEnvironment>();
        p.processes = std::make_unique<platform::FakeProcessTable>();
        p.launcher = std::make_unique<platform::FakeProcessLauncher>();
        p.shell = std::make_unique<platform::FakeShell>();
        return p;
    }();
    std::shared_ptr<test::ManualWindowQueue> window = std::make_shared<test::ManualWindowQueue>();
    double now = 1'700'000'000.0;
    sessions::History history{folder, [this] { return now; }};
    sessions::ProcessWatch watch{history, platform.processes.get(), window, [this] { return now; }};
    std::vector<AppRecord> detected;
    std::string scan_error;
    AppLibrary library{folder, platform, window, watch,
                       [this]() -> std::vector<AppRecord> {
                           if (!scan_error.empty()) throw std::runtime_error(scan_error);
                           return detected;
                       },
                       [] { return std::string("2026-01-01T10:00:00+01:00"); }};
    RecordContext context{*platform.environment, *platform.crypto, "2026-01-01T10:00:00+01:00"};

    AppLibraryTest() { folder.ensure_exists(); }
    platform::FakeProcessTable& processes() { return static_cast<platform::FakeProcessTable&>(*platform.processes); }
    platform::FakeProcessLauncher& launcher() { return static_cast<platform::FakeProcessLauncher&>(*platform.launcher); }
    std::string program(const std::string& name) {
        const auto path = dir / "programs" / name;
        write_file(path, "x");
        return path.string();
    }
    Json stored() { return Json::parse(read_file(folder.path(APPS_FILE))); }
    void deliver() {
        ASSERT_TRUE(test::wait_until([&] { return window->posted_count() > 0; }, std::chrono::seconds(10)));
        window->run_posted();
    }
};

TEST_F(AppLibraryTest, StartDropsGoneProgramsKeepsStoreAppsAndWritesTheMergedList) {
    Json list = Json::array();
    list.push_back(to_json(build_record(context, "Editor", program("editor.exe"), SOURCE_START_MENU)));
    list.push_back(to_json(build_record(context, "Gone", (dir / "gone.exe").string(), SOURCE_START_MENU)));
    list.push_back(to_json(build_record(context, "Rechner", "shell:AppsFolder\\Calc!App", SOURCE_STORE)));
    list.push_back(42);
    write_file(folder.path(APPS_FILE), list.dump());
    library.load_at_start(true);
    ASSERT_EQ(library.apps().size(), 2u);
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[1]["exe_path"], "shell:AppsFolder\\Calc!App");
    EXPECT_EQ(stored()[1]["process_name"], "");
    EXPECT_EQ(library.published()->size(), 2u);
}

TEST_F(AppLibraryTest, ABrokenLibraryFileIsKeptAsideNotLost) {
    write_file(folder.path(APPS_FILE), "[{\"name\": \"half");
    library.load_at_start(false);
    EXPECT_TRUE(library.apps().empty());
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.root())) {
        if (entry.path().filename().string().starts_with("apps_library.json.broken-"))
            kept = read_file(entry.path()) == "[{\"name\": \"half";
    }
    EXPECT_TRUE(kept);
    EXPECT_EQ(stored(), Json::array());
}

TEST_F(AppLibraryTest, ScanReportsUniqueAndNewAppsAndIgnoresASecondStart) {
    std::vector<AppRecord> present;
    for (int i = 0; i < 38; ++i)
        present.push_back(build_record(context, "Tool " + std::to_string(i), program("t" + std::to_string(i) + ".exe"),
                                       SOURCE_START_MENU));
    library.merge_detected(present);
    detected = present;
    detected.push_back(build_record(context, "Neu A", program("a.exe"), SOURCE_INSTALLED));
    detected.push_back(build_record(context, "Neu B", program("b.exe"), SOURCE_INSTALLED));
    std::optional<AppLibrary::ScanEnd> end;
    ASSERT_TRUE(library.start_scan([&](const AppLibrary::ScanEnd& e) { end = e; }));
    EXPECT_FALSE(library.start_scan());
    deliver();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, "Apps erkannt: 40 eindeutig, 2 neu hinzugefügt");
    EXPECT_EQ(library.apps().size(), 40u);
    EXPECT_EQ(stored().size(), 40u);
    EXPECT_FALSE(library.scanning());
}

TEST_F(AppLibraryTest, AFailedScanLeavesTheLibraryAsItWas) {
    library.merge_detected({build_record(context, "Editor", program("editor.exe"), SOURCE_START_MENU)});
    scan_error = std::string(150, 'e');
    std::optional<AppLibrary::ScanEnd> end;
    ASSERT_TRUE(library.start_scan([&](const AppLibrary::ScanEnd& e) { end = e; }));
    deliver();
    ASSERT_TRUE(end.has_value());
    EXPECT_FALSE(end->ok);
    EXPECT_EQ(end->status, "App-Scan fehlgeschlagen: " + std::string(100, 'e'));
    EXPECT_EQ(library.apps().size(), 1u);
}

TEST_F(AppLibraryTest, RemovedDetectedAppReturnsWithTheNextScanAndManualPathsAreUnique) {
    const std::string editor = program("Editor.exe");
    const AppRecord& added = library.add_manual("", editor);
    EXPECT_EQ(added.name, "Editor");
    EXPECT_TRUE(library.has_program(editor));
#ifndef _WIN32
    EXPECT_FALSE(library.has_program(dir.path().string() + "/programs/other.exe"));
#endif
    const std::string uid = library.uid_of(0);
    EXPECT_TRUE(library.remove(uid));
    EXPECT_FALSE(library.remove(uid));
    EXPECT_TRUE(library.apps().empty());
    EXPECT_EQ(library.merge_detected({build_record(context, "Editor", editor, SOURCE_START_MENU)}), 1u);
}

TEST_F(AppLibraryTest, StartPassesAShortcutsArgumentStringWholeAndSeparateArgumentsOneByOne) {
    AppRecord whole = build_record(context, "Browser", program("browser.exe"), SOURCE_START_MENU,
                                   {"--profile-directory=Default --start"});
    AppRecord separate = build_record(context, "Tool", program("tool.exe"), SOURCE_MANUAL, {"-a", "", "-b"});
    AppRecord store = build_record(context, "Rechner", "shell:AppsFolder\\Calc!App", SOURCE_STORE);
    AppRecord gone = build_record(context, "Gone", (dir / "gone.exe").string(), SOURCE_MANUAL);
    library.merge_detected({whole, separate, store, gone});
    auto launch = [&](const AppRecord& app) { return library.launch(library.uid_of(app)); };

    EXPECT_EQ(launch(whole).status, "Starte Browser …");
    EXPECT_EQ(launcher().started.back().verbatim_arguments, "--profile-directory=Default --start");
    EXPECT_TRUE(launcher().started.back().arguments.empty());
    EXPECT_EQ(launcher().started.back().working_dir, (dir / "programs"));
    launch(separate);
    EXPECT_EQ(launcher().started.back().arguments, (std::vector<std::string>{"-a", "-b"}));
    EXPECT_EQ(launcher().started.back().verbatim_arguments, "");
    EXPECT_EQ(launch(store).status, "Starte Rechner …");
    EXPECT_EQ(launcher().started.back().program, "explorer.exe");
    EXPECT_EQ(launcher().started.back().arguments, std::vector<std::string>{"shell:AppsFolder\\Calc!App"});
    const AppOutcome missing = launch(gone);
    EXPECT_EQ(missing.error, "App konnte nicht gestartet werden.\n\nProgrammdatei wurde nicht gefunden");
    EXPECT_TRUE(library.launch("no-such-uid").status.empty());
}

TEST_F(AppLibraryTest, RunningAppOpensASessionAndStopEndsItIntoTheHistory) {
    const AppRecord tool = build_record(context, "Tool", program("tool.exe"), SOURCE_MANUAL);
    const AppRecord store = build_record(context, "Rechner", "shell:AppsFolder\\Calc!App", SOURCE_STORE);
    library.merge_detected({tool, store});
    processes().set_running({"tool.exe", "calc!app"});
    watch.refresh();
    deliver();
    const std::size_t index = library.uid_of(0) == library.uid_of(tool) ? 0 : 1;
    EXPECT_TRUE(library.is_running(index));
    EXPECT_FALSE(library.is_running(1 - index));  // a Store app never counts as running
    const AppOutcome stopped = library.stop(library.uid_of(tool));
    EXPECT_EQ(stopped.status, "Tool wurde gestoppt");
    EXPECT_EQ(processes().killed_images(), std::vector<std::string>{"tool.exe"});
    EXPECT_EQ(library.stop(library.uid_of(store)).error, translated(texts::NO_PROCESS_NAME));
    processes().set_running({});
    now += 61;
    window->advance(sessions::ProcessWatch::SOON_REFRESH_MS);
    deliver();
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["title"], "Tool");
    EXPECT_EQ(history.entries()[0]["launcher"], "App");
    EXPECT_EQ(history.entries()[0]["kind"], "app");
    EXPECT_EQ(history.entries()[0]["duration"], 61);
}

#ifndef _WIN32
// Nothing in the hub waits for an app it started: once the app ends, it must not stay behind as a zombie
// child of the hub.
TEST_F(AppLibraryTest, AnEndedAppIsReapedNotLeftAZombie) {
    platform.launcher = std::make_unique<platform::PosixProcessLauncher>();
    const auto script = dir / "programs" / "short-app";
    const auto pid_file = dir / "short-app.pid";
    write_file(script, "#!/bin/sh\necho $$ > \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    library.merge_detected(
        {build_record(context, "Short", script.string(), SOURCE_MANUAL, {pid_file.string()})});
    ASSERT_EQ(library.launch(library.uid_of(0)).status, "Starte Short …");
    ASSERT_TRUE(
        test::wait_until([&] { return read_file(pid_file).ends_with('\n'); }, std::chrono::seconds(20)));
    const std::filesystem::path proc =
        "/proc/" + read_file(pid_file).substr(0, read_file(pid_file).size() - 1);
    // Reaped, it leaves /proc; a zombie would stay there in state Z for good.
    EXPECT_TRUE(test::wait_until([&] { return !std::filesystem::exists(proc); }, std::chrono::seconds(20)))
        << read_file(proc / "stat");
}
#endif

}  // namespace
}  // namespace vopa::apps
