// Games known only from the Windows uninstall records, kept when their publisher belongs to one of the
// launchers (EA, Rockstar, Ubisoft, GOG/CD Projekt, Blizzard/Activision).
#include "hub/games/sources/uninstall_records.h"

#include "common/text.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/guess_executable.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/registry_reader.h"

namespace vopa::games {

namespace {

constexpr std::string_view UNINSTALL_KEY = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr std::string_view UNINSTALL_KEY_32 =
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// Launchers and their helpers register themselves too; they are not games.
constexpr std::string_view NOT_GAMES[] = {"launcher",   "social club", "ubisoft connect",        "ea app",
                                          "battle.net", "gog galaxy",  "rockstar games launcher"};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// DisplayIcon up to its first comma (the icon index), blanks and surrounding quotes removed.
std::string icon_file(std::string_view display_icon) {
    std::string_view file = display_icon.substr(0, display_icon.find(','));
    file = trim(file);
    while (!file.empty() && file.front() == '"')
        file.remove_prefix(1);
    while (!file.empty() && file.back() == '"')
        file.remove_suffix(1);
    return std::string(file);
}

}  // namespace

std::vector<UninstallEntry> read_uninstall_entries(const platform::Environment& env,
                                                   const platform::Registry& registry) {
    const std::pair<RegistryRoot, std::string_view> keys[] = {{RegistryRoot::LocalMachine, UNINSTALL_KEY},
                                                              {RegistryRoot::LocalMachine, UNINSTALL_KEY_32},
                                                              {RegistryRoot::CurrentUser, UNINSTALL_KEY}};
    std::vector<UninstallEntry> entries;
    for (const auto& [root, key] : keys) {
        for (const std::string& sub : reg_subkeys(registry, root, std::string(key))) {
            const std::string subkey = std::string(key) + "\\" + sub;
            UninstallEntry entry;
            entry.name = reg_read_text(registry, root, subkey, "DisplayName");
            if (entry.name.empty()) continue;
            entry.publisher = reg_read_text(registry, root, subkey, "Publisher");
            entry.install = norm_path(reg_read_text(registry, root, subkey, "InstallLocation"), env);
            entry.icon = reg_read_text(registry, root, subkey, "DisplayIcon");
            entry.sub = sub;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::string_view launcher_for_publisher(std::string_view publisher) {
    const std::string lower = to_lower_ascii(publisher);
    if (contains(lower, "electronic arts") || trim(lower) == "ea") return EA;
    if (contains(lower, "rockstar")) return ROCKSTAR;
    if (contains(lower, "ubisoft")) return UBISOFT;
    if (contains(lower, "gog") || contains(lower, "cd projekt")) return GOG;
    if (contains(lower, "blizzard") || contains(lower, "activision")) return BATTLE_NET;
    return {};
}

std::vector<Game> scan_uninstall_records(const platform::Environment& env, const platform::Registry& registry,
                                         const LauncherMap& launchers) {
    std::vector<Game> games;
    for (const UninstallEntry& entry : read_uninstall_entries(env, registry)) {
        const std::string name(trim(entry.name));
        if (name.empty()) continue;  // a blank display name names no game
        const std::string lower_name = to_lower_ascii(name);
        bool helper = false;
        for (std::string_view word : NOT_GAMES)
            helper = helper || contains(lower_name, word);
        if (helper) continue;

        const std::string_view launcher = launcher_for_publisher(entry.publisher);
        if (launcher.empty()) continue;

        const std::string icon = entry.icon.empty() ? std::string() : icon_file(entry.icon);
        const bool icon_exists = exists_path(icon);
        std::string folder = entry.install;
        if (folder.empty() && icon_exists) folder = parent_folder(icon);
        if (!is_folder(folder)) continue;

        Game game;
        game.title = name;
        game.launcher = launcher;
        game.install_dir = folder;
        game.exe_path = icon_exists && has_exe_suffix(icon) ? icon : guess_executable(env, folder);
        game.app_id = entry.sub;
        game.launch_target = game.exe_path;
        game.update_target = launchers.path(launcher);
        game.source = "Windows Registry";
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace vopa::games
