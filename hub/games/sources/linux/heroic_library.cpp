// Heroic: the Epic, GOG and Amazon games it installed, from its installed-games lists.
#include "hub/games/sources/linux/heroic_library.h"

#include <map>

#include "common/json.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/linux/linux_folders.h"

namespace vopa::games::linux_host {

namespace {

// A missing file and unparsable text both give null, so callers only need to test the type they
// expect.
Json read_json(const std::string& path) {
    if (!is_file(path)) return nullptr;
    Json value = Json::parse(safe_read_text(native_path(path)), nullptr, /*allow_exceptions=*/false);
    return value.is_discarded() ? Json(nullptr) : value;
}

// True only for a boolean true; a missing key or a value of any other type counts as false.
bool flag_of(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// One installed entry of any of the three stores, before it becomes a record.
struct Installed {
    // The store's runner name ("legendary", "gog" or "nile"), which becomes the first segment of
    // the launch URI.
    std::string runner;
    // The store's app identifier; to_game drops entries where it is empty.
    std::string app;
    std::string title;
    std::string folder;
    std::string executable;  // relative to the folder, or absolute; "" when the list names none
};

// Turns one list entry into a record, or nullopt when it has no app id or its folder does not
// exist after normalisation.
std::optional<Game> to_game(const platform::Environment& env, const Installed& entry,
                            const std::string& list) {
    if (entry.app.empty()) return std::nullopt;
    const std::string folder = norm_path(entry.folder, env);
    if (folder.empty() || !is_folder(folder)) return std::nullopt;
    Game game;
    // Amazon entries never carry a title, and GOG entries lack one when no cache names them; both
    // then take the folder's last component.
    game.title = entry.title.empty() ? last_component(folder) : entry.title;
    game.launcher = HEROIC;
    game.install_dir = folder;
    // A named executable, either absolute or relative to the folder, is used only if it exists as
    // a file; otherwise the native-first guess below picks one.
    if (!entry.executable.empty()) {
        const std::string named = norm_path(
            is_absolute_path(entry.executable) ? entry.executable : join_path(folder, entry.executable), env);
        if (is_file(named)) game.exe_path = named;
    }
    if (game.exe_path.empty()) game.exe_path = guess_linux_executable(env, folder);
    game.app_id = entry.app;
    game.launch_target = "heroic://launch/" + entry.runner + "/" + entry.app;
    // Heroic checks for updates when it starts a game, as the Epic launcher does.
    game.update_target = game.launch_target;
    // Records which installed list the entry came from.
    game.source = list;
    return game;
}

// The legendary list is an object keyed by app. The key stands in when app_name is empty, and
// non-object items and DLC are skipped.
void read_epic(const std::string& config, std::vector<Installed>& out) {
    const Json list = read_json(join_path(config, "legendaryConfig/legendary/installed.json"));
    if (!list.is_object()) return;
    for (const auto& [key, item] : list.items()) {
        if (!item.is_object() || flag_of(item, "is_dlc")) continue;
        std::string app = json_text(item, "app_name");
        out.push_back({"legendary", app.empty() ? key : app, json_text(item, "title"),
                       json_text(item, "install_path"), json_text(item, "executable")});
    }
}

// GOG's installed list carries no titles; Heroic's library caches do.
std::map<std::string, std::string> gog_titles(const std::string& config) {
    // Both caches are read in the listed order; emplace keeps an app's first title, so
    // store_cache's title takes precedence over gog_store's.
    std::map<std::string, std::string> titles;
    for (const char* cache : {"store_cache/gog_library.json", "gog_store/library.json"}) {
        const Json library = read_json(join_path(config, cache));
        auto games = library.is_object() ? library.find("games") : library.end();
        if (!library.is_object() || games == library.end() || !games->is_array()) continue;
        for (const Json& item : *games) {
            const std::string app = json_text(item, "app_name");
            const std::string title = json_text(item, "title");
            if (!app.empty() && !title.empty()) titles.emplace(app, title);
        }
    }
    return titles;
}

void read_gog(const std::string& config, std::vector<Installed>& out) {
    const Json list = read_json(join_path(config, "gog_store/installed.json"));
    auto installed = list.is_object() ? list.find("installed") : list.end();
    // Anything other than an object with an "installed" array adds no entries, and the title
    // caches are then not read at all.
    if (!list.is_object() || installed == list.end() || !installed->is_array()) return;
    const auto titles = gog_titles(config);
    for (const Json& item : *installed) {
        if (!item.is_object() || flag_of(item, "is_dlc")) continue;
        const std::string app = json_text(item, "appName");
        auto title = titles.find(app);
        // Apps missing from the caches get "" here, which to_game replaces with the folder name.
        out.push_back({"gog", app, title == titles.end() ? std::string() : title->second,
                       json_text(item, "install_path"), json_text(item, "executable")});
    }
}

void read_amazon(const std::string& config, std::vector<Installed>& out) {
    const Json list = read_json(join_path(config, "nile_config/nile/installed.json"));
    // The Amazon list is a plain array with neither titles nor executables, so both come from the
    // install folder.
    if (!list.is_array()) return;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        out.push_back({"nile", json_text(item, "id"), "", json_text(item, "path"), ""});
    }
}

}  // namespace

std::vector<std::string> heroic_config_folders(const platform::Environment& env) {
    std::vector<std::string> folders;
    // config_home is "" when neither XDG_CONFIG_HOME nor HOME is an absolute path, and that
    // candidate is then left out.
    if (const std::string config = config_home(env); !config.empty())
        folders.push_back(join_path(config, "heroic"));
    if (const std::string flatpak = flatpak_app_folder(env, "com.heroicgameslauncher.hgl"); !flatpak.empty())
        folders.push_back(join_path(flatpak, "config/heroic"));
    // Missing folders are removed before deduplication; unique_locations also merges two paths
    // that reach the same folder, so a shared folder is not scanned twice.
    std::erase_if(folders, [](const std::string& folder) { return !is_folder(folder); });
    return unique_locations(folders);
}

std::vector<Game> scan_heroic(const platform::Environment& env) {
    std::vector<Game> games;
    for (const std::string& config : heroic_config_folders(env)) {
        // Each list path is paired with its reader only to record the game's source; the reader
        // joins the same relative path itself. Stores are read in the order Epic, GOG, Amazon
        // within each config folder.
        const std::pair<const char*, void (*)(const std::string&, std::vector<Installed>&)> stores[] = {
            {"legendaryConfig/legendary/installed.json", read_epic},
            {"gog_store/installed.json", read_gog},
            {"nile_config/nile/installed.json", read_amazon}};
        for (const auto& [list, read] : stores) {
            std::vector<Installed> entries;
            read(config, entries);
            for (const Installed& entry : entries) {
                if (auto game = to_game(env, entry, join_path(config, list)))
                    games.push_back(std::move(*game));
            }
        }
    }
    return games;
}

}  // namespace vopa::games::linux_host
