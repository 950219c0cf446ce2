// Ubisoft Connect: the launcher's install records in the machine's registry.
#include "hub/games/sources/ubisoft_registry.h"

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/guess_executable.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/registry_reader.h"

namespace vopa::games {

// Reads the 32-bit registry view's key first, then the native one; each subkey name is a game id,
// and an id found under both keys yields a game from each.
std::vector<Game> scan_ubisoft_installs(const platform::Environment& env, const platform::Registry& registry,
                                        std::string_view ubisoft_launcher) {
    std::vector<Game> games;
    for (const char* key :
         {"SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs", "SOFTWARE\\Ubisoft\\Launcher\\Installs"}) {
        for (const std::string& id : reg_subkeys(registry, RegistryRoot::LocalMachine, key)) {
            const std::string subkey = std::string(key) + "\\" + id;
            // InstallDir is used first, and InstallDir64 only when that is missing or not text.
            std::string folder = reg_read_text(registry, RegistryRoot::LocalMachine, subkey, "InstallDir");
            if (folder.empty())
                folder = reg_read_text(registry, RegistryRoot::LocalMachine, subkey, "InstallDir64");
            folder = norm_path(folder, env);
            // Records whose folder does not exist as a folder give no game.
            if (!is_folder(folder)) continue;

            Game game;
            game.title = last_component(folder);
            // For example id "4" with no usable folder name gives "Ubisoft 4".
            if (game.title.empty()) game.title = "Ubisoft " + id;
            game.launcher = UBISOFT;
            game.install_dir = folder;
            game.exe_path = guess_executable(env, folder);
            game.app_id = id;
            game.launch_target = "uplay://launch/" + id + "/0";
            // Updates go through the launcher path the caller passes in.
            game.update_target = std::string(ubisoft_launcher);
            game.source = "Registry Ubisoft " + id;
            games.push_back(std::move(game));
        }
    }
    return games;
}

}  // namespace vopa::games
