// Finds the executables of the supported game launchers in their usual install locations.
#include "hub/games/launcher_detector.h"

#include <vector>

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/host_sources.h"
#include "hub/games/sources/registry_reader.h"

namespace vopa::games {

namespace {

// Selects the folder that a candidate's relative path is joined to; detect resolves each of these
// folders once per call, from the registry or the environment.
enum class Base { SteamFolder, ProgramFiles, ProgramFilesX86, LocalAppData };

// One possible install location: a base folder plus a backslash-separated path below it.
struct Candidate {
    Base base;
    std::string_view relative;
};

// A launcher's candidates are tried in their listed order, and the first one that exists wins.
struct LauncherCandidates {
    std::string_view launcher;
    std::vector<Candidate> candidates;
};

// Built once on the first call and shared afterwards. Its row order is the order in which detect
// adds launchers to the map, and it matches DETECTED_LAUNCHERS.
const std::vector<LauncherCandidates>& candidate_table() {
    static const std::vector<LauncherCandidates> table = {
        {STEAM, {{Base::SteamFolder, "steam.exe"}, {Base::ProgramFilesX86, "Steam\\steam.exe"}}},
        {EPIC,
         {{Base::ProgramFilesX86, "Epic Games\\Launcher\\Portal\\Binaries\\Win64\\EpicGamesLauncher.exe"},
          {Base::ProgramFiles, "Epic Games\\Launcher\\Portal\\Binaries\\Win64\\EpicGamesLauncher.exe"}}},
        {UBISOFT,
         {{Base::ProgramFilesX86, "Ubisoft\\Ubisoft Game Launcher\\upc.exe"},
          {Base::ProgramFiles, "Ubisoft\\Ubisoft Game Launcher\\upc.exe"}}},
        {EA,
         {{Base::ProgramFiles, "Electronic Arts\\EA Desktop\\EA Desktop\\EADesktop.exe"},
          {Base::ProgramFiles, "Electronic Arts\\EA Desktop\\EADesktop.exe"}}},
        {ROCKSTAR,
         {{Base::ProgramFiles, "Rockstar Games\\Launcher\\Launcher.exe"},
          {Base::ProgramFilesX86, "Rockstar Games\\Launcher\\Launcher.exe"}}},
        {GOG,
         {{Base::ProgramFilesX86, "GOG Galaxy\\GalaxyClient.exe"},
          {Base::ProgramFiles, "GOG Galaxy\\GalaxyClient.exe"}}},
        {BATTLE_NET,
         {{Base::ProgramFilesX86, "Battle.net\\Battle.net Launcher.exe"},
          {Base::ProgramFiles, "Battle.net\\Battle.net Launcher.exe"}}},
        {XBOX, {{Base::LocalAppData, "Microsoft\\WindowsApps\\XboxPcApp.exe"}}},
    };
    return table;
}

}  // namespace

// reg_read_text's "" counts as a missing value, so the machine key is read only when the user key
// gives nothing. If both are empty, the result is nullopt rather than "".
std::optional<std::string> LauncherDetector::steam_folder_from_registry() const {
    std::string folder =
        reg_read_text(registry_, RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "SteamPath");
    if (folder.empty()) {
        folder = reg_read_text(registry_, RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam",
                               "InstallPath");
    }
    if (folder.empty()) return std::nullopt;
    return folder;
}

LauncherMap LauncherDetector::detect() {
    // A variable that is set keeps its value even when that value is "", and the candidate loop
    // then skips it just as it skips an unset LOCALAPPDATA.
    const auto from_env = [&](const char* name, const char* fallback) {
        auto value = env_.get(name);
        return value ? *value : std::string(fallback);
    };
    const std::string program_files = from_env("ProgramFiles", "C:\\Program Files");
    const std::string program_files_x86 = from_env("ProgramFiles(x86)", "C:\\Program Files (x86)");
    // There is no fallback here, so without LOCALAPPDATA the Xbox candidate is skipped and Xbox
    // maps to "".
    const std::string local_app_data = from_env("LOCALAPPDATA", "");
    const std::optional<std::string> steam_folder = steam_folder_from_registry();

    // With no Steam registry entry, SteamFolder resolves to "", and Steam falls through to
    // "<ProgramFiles(x86)>\Steam\steam.exe".
    const auto base_folder = [&](Base base) -> std::string {
        switch (base) {
            case Base::SteamFolder:
                return steam_folder.value_or("");
            case Base::ProgramFiles:
                return program_files;
            case Base::ProgramFilesX86:
                return program_files_x86;
            case Base::LocalAppData:
                return local_app_data;
        }
        // Reached only for a value outside the enum; the "" it returns makes the loop skip that
        // candidate.
        return {};
    };

    LauncherMap found;
    for (const LauncherCandidates& entry : candidate_table()) {
        std::string path;
        for (const Candidate& candidate : entry.candidates) {
            const std::string base = base_folder(candidate.base);
            // An unset base folder would turn the candidate into a path relative to the working folder.
            if (base.empty()) continue;
            // For example, "C:\Program Files (x86)" and "Steam\steam.exe" are joined and then
            // normalised against the environment before the existence check.
            std::string normalised = norm_path(join_path(base, candidate.relative), env_);
            if (exists_path(normalised)) {
                path = std::move(normalised);
                break;
            }
        }
        // Each table launcher is set even when nothing was found (path ""), so the map always
        // starts with all eight names in table order.
        found.set(entry.launcher, std::move(path));
    }
    // Runs after the table, so any launcher that the host adds comes after the eight; on Linux it
    // can also fill Steam's "" entry.
    detect_host_launchers(env_, found);
    // Keeps one copy in the public member and returns another.
    launchers = found;
    return found;
}

}  // namespace vopa::games
