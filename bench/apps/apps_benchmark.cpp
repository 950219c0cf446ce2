// The full app detection over 500 uninstall records, 200 App Paths, 300 shortcut files and 300 desktop
// entries (warm file cache), and the apps page with 1,000 apps: build and one search keystroke.
#include <map>

#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include "hub/apps/app_detection.h"
#include "hub/apps/app_library.h"
#include "hub/apps/ui/apps_feature.h"
#include "hub/apps/ui/apps_module.h"
#include "hub/apps/ui/apps_page.h"
#include "hub/foundation/time_format.h"
#include "hub/platform/fake/fake_app_shell.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_exe_icons.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_registry.h"
#include "hub/platform/linux/linux_system_info.h"
#include "hub/platform/platform.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vopa;
using namespace vopa::apps;

// Exactly eight words, because name_of picks them with i % 8 and (i / 8) % 8.
const char* WORDS[] = {"Studio", "Chat", "Player", "Notes", "Paint", "Sync", "Mail", "Viewer"};

// The trailing number keeps every name unique even where the word pairs repeat. For example, i = 9
// gives "Chat Chat 9", and i = 1000 gives "Studio Sync 1000" (1000 % 8 = 0, 125 % 8 = 5).
std::string name_of(int i) {
    return std::string(WORDS[i % 8]) + " " + WORDS[(i / 8) % 8] + " " + std::to_string(i);
}

// Shortcut files described in memory, read as the platform would read them.
class MapShortcuts final : public platform::Shortcuts {
  public:
    // Keyed by the full link path, so read finds only paths written into the map exactly as the
    // detection will pass them.
    std::map<std::filesystem::path, platform::Shortcut> links;
    // Writing is refused: it returns false and leaves the map unchanged.
    bool write(const std::filesystem::path&, const platform::Shortcut&) override { return false; }
    // Returns a copy of the stored shortcut, or nullopt for any path not in the map.
    std::optional<platform::Shortcut> read(const std::filesystem::path& file) const override {
        auto it = links.find(file);
        if (it == links.end()) return std::nullopt;
        return it->second;
    }
};

// A temporary folder filled with programs, links and desktop entries, plus a platform whose
// environment, registry, shortcuts and app shell are replaced by fakes pointing into that folder.
struct Machine {
    test::TempDir dir;
    platform::Platform platform = platform::make_platform();

    // Every variable points inside the temporary folder, so HOME, both XDG data locations and PATH
    // resolve only to files this constructor writes.
    Machine() {
        auto env = std::make_unique<platform::FakeEnvironment>();
        env->set("HOME", dir.path().string());
        env->set("XDG_DATA_HOME", (dir / "share").string());
        env->set("XDG_DATA_DIRS", (dir / "system").string());
        env->set("PATH", (dir / "bin").string());
        auto registry = std::make_unique<platform::FakeRegistry>();
        auto shortcuts = std::make_unique<MapShortcuts>();
        auto shell = std::make_unique<platform::FakeAppShell>();
        // The start menu walked for shortcuts is the single menu folder under which the .lnk files
        // are written.
        shell->folders = {dir / "menu"};
        const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
        const std::string app_paths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
        // The 500 uninstall records app0 to app499 each get a real one-byte program file at
        // programs/appN/appN.exe.
        for (int i = 0; i < 500; ++i) {
            const auto exe = dir / "programs" / ("app" + std::to_string(i)) / ("app" + std::to_string(i) + ".exe");
            test::write_file(exe, "x");
            const std::string key = uninstall + "App" + std::to_string(i);
            registry->set(platform::RegistryRoot::LocalMachine, key, "DisplayName", name_of(i));
            // Half name their program, half only their folder (the guess reads the folder).
            if (i % 2 == 0) {
                // The ",0" after the path is an icon index, so the value is more than a bare path.
                registry->set(platform::RegistryRoot::LocalMachine, key, "DisplayIcon", exe.string() + ",0");
            } else {
                registry->set(platform::RegistryRoot::LocalMachine, key, "InstallLocation", exe.parent_path().string());
            }
        }
        // The 200 App Paths keys tool0.exe to tool199.exe use the default value ("") and point at
        // the same files as uninstall records 0 to 199, so those programs are reachable from two
        // sources.
        for (int i = 0; i < 200; ++i) {
            const auto exe = dir / "programs" / ("app" + std::to_string(i)) / ("app" + std::to_string(i) + ".exe");
            registry->set(platform::RegistryRoot::LocalMachine, app_paths + "tool" + std::to_string(i) + ".exe", "",
                          exe.string());
        }
        // The 300 shortcuts are spread over 20 menu folders. For example, i = 45 lands in Folder5.
        // Every third one (i % 3 == 0) carries the argument "--start".
        for (int i = 0; i < 300; ++i) {
            const auto link = dir / "menu" / ("Folder" + std::to_string(i % 20)) / (name_of(i) + ".lnk");
            // The file only has to exist. Its target comes from MapShortcuts, not from its
            // content.
            test::write_file(link, "L");
            const auto exe = dir / "programs" / ("app" + std::to_string(i)) / ("app" + std::to_string(i) + ".exe");
            shortcuts->links[link] = platform::Shortcut{exe, i % 3 == 0 ? "--start" : "", {}, {}, {}};
            const auto program = dir / "bin" / ("prog" + std::to_string(i));
            test::write_file(program, "#!/bin/sh\n");
            // Exec=progN names this file, which lies in the folder set as PATH. Mode 0755 makes it
            // executable.
            chmod(program.c_str(), 0755);
            // Odd i go to the XDG_DATA_HOME folder and even i to the XDG_DATA_DIRS folder. Names
            // use i + 1000, so they never equal the shortcut names.
            test::write_file(dir / (i % 2 ? "share" : "system") / "applications" / ("entry" + std::to_string(i) + ".desktop"),
                             "[Desktop Entry]\nType=Application\nName=" + name_of(i + 1000) + "\nExec=prog" +
                                 std::to_string(i) + " %U\nIcon=prog\nCategories=Utility;\n");
        }
        platform.environment = std::move(env);
        // The system's folders follow the replaced environment (HOME, the desktop).
        platform.system = std::make_unique<platform::LinuxSystemInfo>(*platform.environment);
        platform.registry = std::move(registry);
        platform.shortcuts = std::move(shortcuts);
        platform.app_shell = std::move(shell);
    }
};

void BM_FullDetection(benchmark::State& state) {
    Machine machine;
    std::size_t found = 0;
    // Every iteration scans the same files written once by Machine, so the file cache is warm
    // after the first pass.
    for (auto _ : state)
        found = detect_all_installed_apps(machine.platform, "2026-01-01T10:00:00+01:00").size();
    // Reports the count from the last iteration.
    state.counters["apps"] = static_cast<double>(found);
}
BENCHMARK(BM_FullDetection)->Unit(benchmark::kMillisecond)->UseRealTime();

struct PageSetup {
    test::HubFixture f;
    std::unique_ptr<sessions::History> history;
    std::unique_ptr<sessions::ProcessWatch> watch;
    std::unique_ptr<AppLibrary> library;
    std::shared_ptr<AppsPage> page;
    GameHub* hub = nullptr;

    // The icons and process table are replaced before the watch and library are built from
    // f.platform.
    PageSetup() {
        f.platform.exe_icons = std::make_unique<platform::FakeExeIcons>();
        f.platform.processes = std::make_unique<platform::FakeProcessTable>();
        // Built in dependency order: history, then the watch that records into it, then the
        // library that uses the watch.
        history = std::make_unique<sessions::History>(*f.folder, sessions::system_clock());
        watch = std::make_unique<sessions::ProcessWatch>(*history, f.platform.processes.get(), f.window,
                                                         sessions::system_clock());
        library = std::make_unique<AppLibrary>(*f.folder, f.platform, f.window, *watch, AppScanJob{});
        // The sessions feature is installed before the apps feature, both before the hub is made.
        sessions::install_sessions_feature(f.composition, *watch);
        page = install_apps_feature(f.composition, *library, *watch);
        // Written before make_hub is called.
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}});
        hub = &f.make_hub();
        hub->start();
        RecordContext context{*f.platform.environment, *f.platform.crypto, now_iso()};
        std::vector<AppRecord> apps;
        // The 1,000 records have distinct paths /opt/apps/i/app.exe and names from name_of.
        for (int i = 0; i < 1000; ++i)
            apps.push_back(build_record(context, name_of(i), "/opt/apps/" + std::to_string(i) + "/app.exe",
                                        SOURCE_START_MENU));
        library->merge_detected(std::move(apps));
        hub->resize(1440, 860);
        // Lets the resize and merge settle before any timing starts.
        QApplication::processEvents();
    }
    ~PageSetup() {
        // Deletes the hub held by the fixture before closing the window.
        delete f.hub.data();
        f.window->close();
    }
};

void BM_BuildAppsPage(benchmark::State& state) {
    PageSetup setup;
    for (auto _ : state) {
        setup.hub->show_page(apps::APPS_PAGE);
        // A synchronous repaint, so the first paint of the cards counts inside the timed step.
        setup.page->card_list()->viewport()->repaint();
        // Flushing the deferred deletes left by show_page happens outside the timed region, so
        // each step builds against a clean state.
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAppsPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AppsSearchKeystroke(benchmark::State& state) {
    PageSetup setup;
    setup.hub->show_page(apps::APPS_PAGE);
    QApplication::processEvents();
    auto* field = setup.hub->page()->findChild<QLineEdit*>("apps_search");
    const QString texts[] = {QStringLiteral("chat"), QStringLiteral("cha")};
    int next = 0;
    // Starting from "cha" makes the first step, to "chat", a change, and every later step
    // alternates between the two texts.
    field->setText(QStringLiteral("cha"));
    for (auto _ : state) {
        field->setText(texts[next]);
        // Toggles between 0 and 1.
        next ^= 1;
        setup.page->card_list()->viewport()->repaint();
    }
    // Counts the apps shown after the last step.
    state.counters["shown"] = static_cast<double>(setup.page->visible().size());
}
BENCHMARK(BM_AppsSearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
