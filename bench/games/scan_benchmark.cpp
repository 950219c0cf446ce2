// Scan time over a generated machine: 2,000 Steam manifests in 4 libraries, 300 Epic manifests,
// 500 uninstall entries and 50 manual folders; per-source figures and Steam scaling with its size;
// a Linux home with native and Flatpak Steam.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "hub/foundation/paths.h"
#include "hub/games/game_scanner.h"
#include "hub/games/guess_executable.h"
#include "hub/games/launcher_detector.h"
#include "hub/games/launcher_names.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_registry.h"

namespace {

namespace fs = std::filesystem;
using namespace vopa;
using namespace vopa::games;
using platform::RegistryRoot;

// 1,048,576 bytes.
constexpr std::uintmax_t MIB = 1024 * 1024;

// Creates missing parent folders, then writes content byte for byte, replacing any earlier file.
void write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Sparse files: the scan asks only for their size.
void make_exe(const fs::path& path, std::uintmax_t size) {
    write(path, "");
    // Sizes from n % 90 range over 0 to 89 MiB. n = 0 or 90 gives an empty file.
    fs::resize_file(path, size);
}

// A typical game folder: the game, a crash reporter and an uninstaller, a readme, and for every
// third game the binary one folder down.
void make_game_folder(const fs::path& folder, int n) {
    // Every third game puts its binary one level down: n = 3 gives bin/Game3.exe, while n = 4
    // gives Game4.exe at the top.
    const fs::path exe_dir = n % 3 == 0 ? folder / "bin" : folder;
    make_exe(exe_dir / ("Game" + std::to_string(n) + ".exe"), static_cast<std::uintmax_t>(n % 90) * MIB);
    // At 2 MiB and 1 MiB, these are larger than or equal to the game binary whenever n % 90 is 0,
    // 1 or 2.
    make_exe(folder / "CrashReporter.exe", 2 * MIB);
    make_exe(folder / "unins000.exe", MIB);
    write(folder / "readme.txt", "read me");
}

// A generated folder tree under the temporary directory, with a fake environment and registry that
// point into it. The scanner and launcher detector read from all three.
struct Machine {
    fs::path root;
    platform::FakeEnvironment env;
    platform::FakeRegistry registry;
    Json settings = Json{{"manual_folders", Json::array()}};

    Machine(const std::string& name, int steam_games, int epic_games, int uninstall_entries,
            int manual_folders) {
        std::random_device random;
        // The random suffix keeps machines of one name from sharing a folder across runs.
        root = fs::temp_directory_path() / ("vopa-scan-bench-" + name + "-" + std::to_string(random()));
        // The Windows folder variables all point into root, so no real system folder is read.
        env.set("ProgramFiles", (root / "Program Files").string());
        env.set("ProgramFiles(x86)", (root / "Program Files (x86)").string());
        env.set("LOCALAPPDATA", (root / "Local").string());
        env.set("PROGRAMDATA", (root / "ProgramData").string());
        make_steam(steam_games);
        make_epic(epic_games);
        make_uninstall_entries(uninstall_entries);
        make_manual_folders(manual_folders);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Machine() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A copy would remove the same root when destroyed while the original still uses it.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Four libraries: the Steam folder itself and SteamLibrary1 to SteamLibrary3.
    void make_steam(int games) {
        const fs::path steam = root / "Program Files (x86)" / "Steam";
        make_exe(steam / "steam.exe", 4 * MIB);
        std::string list = "\"libraryfolders\"\n{\n";
        std::vector<fs::path> libraries{steam};
        for (int i = 1; i < 4; ++i) {
            libraries.push_back(root / ("SteamLibrary" + std::to_string(i)));
            // The list names only the three extra libraries, keyed "1" to "3". The Steam folder
            // itself is not an entry.
            list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries.back().string() +
                    "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
        }
        write(steam / "steamapps" / "libraryfolders.vdf", list + "}\n");
        // Games go round-robin over the four libraries: n = 5 lands in SteamLibrary1 (5 % 4 = 1).
        for (int n = 0; n < games; ++n) {
            const fs::path steamapps =
                libraries[static_cast<std::size_t>(n) % libraries.size()] / "steamapps";
            const std::string id = std::to_string(10000 + n);
            write(steamapps / ("appmanifest_" + id + ".acf"),
                  "\"AppState\"\n{\n\t\"appid\"\t\t\"" + id +
                      "\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"Game " + id +
                      "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"Game " + id +
                      "\"\n\t\"SizeOnDisk\"\t\t\"" + std::to_string(n * 1000003LL) + "\"\n}\n");
            make_game_folder(steamapps / "common" / ("Game " + id), n);
        }
    }

    // Each game gets one .item JSON manifest. Even n name GameN.exe as the launch file, while odd
    // n leave it empty. For n = 6, the named file sits in bin/, not at the install location.
    void make_epic(int games) {
        const fs::path manifests = root / "ProgramData" / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests";
        fs::create_directories(manifests);
        for (int n = 0; n < games; ++n) {
            const fs::path folder = root / "Epic Games" / ("Epic" + std::to_string(n));
            make_game_folder(folder, n);
            Json manifest{{"DisplayName", "Epic Game " + std::to_string(n)},
                          {"InstallLocation", folder.string()},
                          {"LaunchExecutable", n % 2 == 0 ? "Game" + std::to_string(n) + ".exe" : ""},
                          {"AppName", "app" + std::to_string(n)},
                          {"CatalogItemId", "cat" + std::to_string(n)},
                          {"Namespace", "ns" + std::to_string(n)}};
            // Indented with one tab per level.
            write(manifests / ("E" + std::to_string(n) + ".item"), manifest.dump(1, '\t'));
        }
    }

    // Publishers cycle with n % 7. Every fourth entry (n % 4 == 0) gives only a quoted DisplayIcon
    // pointing at unins000.exe, not at the game. The others give only InstallLocation.
    void make_uninstall_entries(int entries) {
        const char* publishers[] = {
            "Electronic Arts",       "Ubisoft", "GOG.com", "Rockstar Games", "Blizzard Entertainment",
            "Microsoft Corporation", "Valve"};
        const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
        for (int n = 0; n < entries; ++n) {
            const fs::path folder = root / "Installed" / ("App" + std::to_string(n));
            make_game_folder(folder, n);
            const std::string sub = key + "{" + std::to_string(n) + "}";
            registry.set(RegistryRoot::LocalMachine, sub, "DisplayName",
                         "Installed App " + std::to_string(n));
            registry.set(RegistryRoot::LocalMachine, sub, "Publisher", std::string(publishers[n % 7]));
            if (n % 4 == 0) {
                registry.set(RegistryRoot::LocalMachine, sub, "DisplayIcon",
                             "\"" + (folder / "unins000.exe").string() + "\",0");
            } else {
                registry.set(RegistryRoot::LocalMachine, sub, "InstallLocation", folder.string());
            }
        }
    }

    // Each folder holds start.exe at its top, two game folders, and an Empty folder with only a
    // text file. Its path is appended to settings["manual_folders"].
    void make_manual_folders(int folders) {
        for (int n = 0; n < folders; ++n) {
            const fs::path folder = root / "MyGames" / ("Collection" + std::to_string(n));
            make_exe(folder / "start.exe", MIB);
            make_game_folder(folder / "First", n);
            // n + 1 gives the two subfolders different games. For n = 2, First has Game2.exe at
            // its top and Second has bin/Game3.exe.
            make_game_folder(folder / "Second", n + 1);
            write(folder / "Empty" / "notes.txt", "");
            settings["manual_folders"].push_back(folder.string());
        }
    }

    // A fresh detector runs on every call, so callers that call this inside the timed loop time
    // detection too.
    LauncherMap launchers() {
        LauncherDetector detector(env, registry);
        return detector.detect();
    }
};

// Built once, on the first call by any benchmark, and shared by all. It is removed when the static
// is destroyed at exit.
Machine& full_machine() {
    static Machine machine("full", 2000, 300, 500, 50);
    return machine;
}

void BM_ScanAll(benchmark::State& state) {
    Machine& m = full_machine();
    std::size_t found = 0;
    for (auto _ : state) {
        // The launchers and the scanner are rebuilt each iteration, so BM_ScanAll includes
        // launcher detection.
        GameScanner scanner(m.settings, m.launchers(), m.env, m.registry);
        auto games = scanner.scan_all();
        found = games.size();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanAll)->Unit(benchmark::kMillisecond);

void BM_Detect(benchmark::State& state) {
    Machine& m = full_machine();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.launchers());
}
BENCHMARK(BM_Detect)->Unit(benchmark::kMicrosecond);

// Takes a const scanning member as a template argument, so each registration below times one
// source under its own name.
template <std::vector<Game> (GameScanner::*Source)() const>
void BM_Source(benchmark::State& state) {
    Machine& m = full_machine();
    // Built outside the loop, so only the source's own scan is timed.
    const GameScanner scanner(m.settings, m.launchers(), m.env, m.registry);
    std::size_t found = 0;
    for (auto _ : state) {
        auto games = (scanner.*Source)();
        found = games.size();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(found);
}
BENCHMARK(BM_Source<&GameScanner::scan_steam>)->Name("BM_ScanSteam")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Source<&GameScanner::scan_epic>)->Name("BM_ScanEpic")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Source<&GameScanner::scan_ubisoft_registry>)
    ->Name("BM_ScanUbisoft")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Source<&GameScanner::scan_known_uninstallers>)
    ->Name("BM_ScanUninstallers")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Source<&GameScanner::scan_manual_folders>)
    ->Name("BM_ScanManualFolders")
    ->Unit(benchmark::kMillisecond);

// The input is gathered once from four sources (not Ubisoft), so the loop times dedupe alone. The
// items-processed figure is iterations times the input size.
void BM_Dedupe(benchmark::State& state) {
    Machine& m = full_machine();
    const GameScanner scanner(m.settings, m.launchers(), m.env, m.registry);
    std::vector<Game> all;
    using Source = std::vector<Game> (GameScanner::*)() const;
    for (Source source : {&GameScanner::scan_steam, &GameScanner::scan_epic,
                          &GameScanner::scan_known_uninstallers, &GameScanner::scan_manual_folders}) {
        auto games = (scanner.*source)();
        all.insert(all.end(), games.begin(), games.end());
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.dedupe(all));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
}
BENCHMARK(BM_Dedupe)->Unit(benchmark::kMillisecond);

void BM_GuessExecutable(benchmark::State& state) {
    Machine& m = full_machine();
    // Game 10000 is n = 0: it sits in the Steam folder's library (0 % 4 = 0), and its empty binary
    // is under bin/, next to CrashReporter.exe (2 MiB) and unins000.exe (1 MiB) at the top.
    const std::string folder =
        (m.root / "Program Files (x86)" / "Steam" / "steamapps" / "common" / "Game 10000").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(guess_executable(m.env, folder));
}
BENCHMARK(BM_GuessExecutable)->Unit(benchmark::kMicrosecond);

// Steam alone at growing sizes: the time per manifest should stay flat.
void BM_ScanSteamScaling(benchmark::State& state) {
    // One machine per size, built on first use and kept for later runs of the same argument, so
    // setup stays outside the timing.
    static std::map<std::int64_t, std::unique_ptr<Machine>> machines;
    auto& m = machines[state.range(0)];
    if (!m)
        m = std::make_unique<Machine>("steam" + std::to_string(state.range(0)),
                                      static_cast<int>(state.range(0)), 0, 0, 0);
    const GameScanner scanner(m->settings, m->launchers(), m->env, m->registry);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.scan_steam());
    // Feeds the O(n) fit requested below.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanSteamScaling)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A Linux home: native Steam (reached through ~/.steam/steam too) with 1,500 manifests in two
// libraries, 20 of them Proton and runtime tools, and Flatpak Steam with 500; native programs as ELF
// files beside a shell script and a shared library, every third game a Windows one run by Proton.
struct LinuxHome {
    fs::path root;
    platform::FakeEnvironment env;
    platform::FakeRegistry registry;

    // Only HOME is set, so both Steam installs are found under root/home.
    LinuxHome() {
        std::random_device random;
        root = fs::temp_directory_path() / ("vopa-scan-bench-linux-" + std::to_string(random()));
        env.set("HOME", (root / "home").string());
        const fs::path native = root / "home/.local/share/Steam";
        fs::create_directories(root / "home/.steam");
        // .steam/steam is a symlink to the native install, so the same files can be reached by two
        // paths.
        fs::create_directory_symlink(native, root / "home/.steam/steam");
        // Native ids run from 0 to 1499 over two libraries. The Flatpak install has no listed
        // libraries and starts at 1500, so its ids 11500 to 11999 never overlap.
        make_steam(native, {native, root / "SteamLibrary"}, 0, 1500);
        make_steam(root / "home/.var/app/com.valvesoftware.Steam/.local/share/Steam", {}, 1500, 500);
    }
    ~LinuxHome() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    LinuxHome(const LinuxHome&) = delete;
    LinuxHome& operator=(const LinuxHome&) = delete;

    static void make_native_folder(const fs::path& folder, int n) {
        const fs::path program = folder / ("game" + std::to_string(n) + ".x86_64");
        // Only the ELF magic bytes are written. The resize sets the size, which ranges from 0 to
        // 89 MiB.
        write(program,
              "\x7f"
              "ELF");
        fs::resize_file(program, static_cast<std::uintmax_t>(n % 90) * MIB);
        // owner_all sets mode 0700, so the program is executable.
        fs::permissions(program, fs::perms::owner_all);
        write(folder / "start.sh", "#!/bin/sh\n");
        fs::permissions(folder / "start.sh", fs::perms::owner_all);
        write(folder / "lib/libengine.so",
              "\x7f"
              "ELF");
        write(folder / "readme.txt", "read me");
    }

    // Takes libraries by value so that an empty list can be filled with the Steam folder itself.
    void make_steam(const fs::path& steam, std::vector<fs::path> libraries, int first, int games) {
        write(steam / "steam.sh", "#!/bin/sh\n");
        if (libraries.empty()) libraries.push_back(steam);
        std::string list = "\"libraryfolders\"\n{\n";
        for (std::size_t i = 0; i < libraries.size(); ++i)
            list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
                    "\"\n\t}\n";
        write(steam / "steamapps" / "libraryfolders.vdf", list + "}\n");
        for (int n = first; n < first + games; ++n) {
            const fs::path steamapps =
                libraries[static_cast<std::size_t>(n) % libraries.size()] / "steamapps";
            const std::string id = std::to_string(10000 + n);
            // Only the native call reaches n < 20 (its first is 0). Those 20 manifests are named
            // "Proton" and spread over both native libraries.
            const bool tool = n < 20;
            write(steamapps / ("appmanifest_" + id + ".acf"),
                  "\"AppState\"\n{\n\t\"appid\"\t\t\"" + id + "\"\n\t\"name\"\t\t\"" +
                      (tool ? "Proton " : "Game ") + id +
                      "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"Game " + id + "\"\n}\n");
            const fs::path folder = steamapps / "common" / ("Game " + id);
            // Every third game gets the Windows folder layout. The rest get native programs.
            if (n % 3 == 0) {
                make_game_folder(folder, n);
            } else {
                make_native_folder(folder, n);
            }
        }
    }
};

void BM_ScanLinuxSteam(benchmark::State& state) {
    // Built once and reused by every run of this benchmark.
    static LinuxHome home;
    std::size_t found = 0;
    for (auto _ : state) {
        // Launchers are detected inside the loop, so each timing includes detection.
        const GameScanner scanner(Json::object(), LauncherDetector(home.env, home.registry).detect(),
                                  home.env, home.registry);
        auto games = scanner.scan_steam();
        found = games.size();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanLinuxSteam)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
