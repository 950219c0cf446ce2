// Epic Games: the launcher's install manifests (*.item, JSON) in the machine-wide data folder.
#include "hub/games/sources/epic_manifests.h"

#include "common/json.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/guess_executable.h"
#include "hub/games/launcher_names.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

// A text field of the manifest; "" when it is missing or not text.
std::string text_field(const Json& manifest, const char* key) {
    // Callers pass only an object (read_manifest checks this first), so find looks up a member; a
    // value that is missing or not a string gives "".
    auto it = manifest.find(key);
    return it != manifest.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<Game> read_manifest(const platform::Environment& env, const std::string& path,
                                  std::string_view epic_launcher) {
    // Parsing without exceptions turns an unreadable file or malformed JSON into a discarded
    // value, so that manifest is skipped instead of stopping the scan.
    const Json manifest = Json::parse(safe_read_text(native_path(path)), nullptr, /*allow_exceptions=*/false);
    if (manifest.is_discarded() || !manifest.is_object()) return std::nullopt;

    // A manifest whose install location is missing or is not an existing folder yields no game.
    const std::string install_dir = norm_path(text_field(manifest, "InstallLocation"), env);
    if (!is_folder(install_dir)) return std::nullopt;

    const std::string app_name = text_field(manifest, "AppName");
    const std::string name_space = text_field(manifest, "Namespace");
    const std::string catalog_id = text_field(manifest, "CatalogItemId");

    Game game;
    game.title = text_field(manifest, "DisplayName");
    // The title falls back step by step: DisplayName, then AppName, then the install folder's last
    // component, then the fixed "Epic Spiel".
    if (game.title.empty()) game.title = app_name;
    if (game.title.empty()) game.title = last_component(install_dir);
    if (game.title.empty()) game.title = "Epic Spiel";
    game.launcher = EPIC;
    game.install_dir = install_dir;
    // The manifest's LaunchExecutable goes to guess_executable together with the folder; the
    // result may be "".
    game.exe_path = guess_executable(env, install_dir, text_field(manifest, "LaunchExecutable"));
    // AppName is preferred as the id; CatalogItemId is used only when AppName is empty.
    game.app_id = app_name.empty() ? catalog_id : app_name;
    if (!name_space.empty() && !catalog_id.empty() && !app_name.empty()) {
        game.launch_target = "com.epicgames.launcher://apps/" + name_space + "%3A" + catalog_id + "%3A" +
                             app_name + "?action=launch&silent=true";
    } else {
        game.launch_target = game.exe_path;
    }
    // Updates go through the launcher executable from the launcher map, which is "" when no
    // launcher was found.
    game.update_target = std::string(epic_launcher);
    game.source = path;
    return game;
}

}  // namespace

std::string epic_manifest_folder(const platform::Environment& env) {
    // When PROGRAMDATA is unset, the standard C:\ProgramData is used.
    auto program_data = env.get("PROGRAMDATA");
    return join_path(program_data ? *program_data : std::string("C:\\ProgramData"),
                     "Epic\\EpicGamesLauncher\\Data\\Manifests");
}

std::vector<Game> scan_epic_manifests(const platform::Environment& env, std::string_view epic_launcher) {
    std::vector<Game> games;
    const std::string folder = epic_manifest_folder(env);
    if (!is_folder(folder)) return games;
    std::vector<std::string> manifests;
    // Paths are collected first and read after the listing finishes, so parsing happens outside
    // the directory iteration.
    list_folder(native_path(folder), [&](const fs::directory_entry& entry) {
        auto name = entry_name(entry);
        // Entries whose name cannot be read are skipped, and only names with the .item suffix
        // count.
        if (name && name_matches(*name, "", ".item")) manifests.push_back(join_path(folder, *name));
    });
    for (const std::string& path : manifests) {
        if (auto game = read_manifest(env, path, epic_launcher)) games.push_back(std::move(*game));
    }
    return games;
}

}  // namespace vopa::games
