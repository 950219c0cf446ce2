// Steam's games: the library folders named in libraryfolders.vdf and the app manifests in each.
#include "hub/games/sources/steam_library.h"

#include <algorithm>
#include <charconv>

#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/host_sources.h"
#include "hub/games/sources/quoted_value.h"

namespace vopa::games {

namespace {

namespace fs = std::filesystem;

// Turns each doubled backslash into one, as the quoted files store a path: D:\\Games becomes
// D:\Games, while a lone backslash stays.
std::string unescape_backslashes(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out.push_back(value[i]);
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\') ++i;
    }
    return out;
}

// Decimal digits only, and small enough for the record; anything else counts as unknown (0).
std::int64_t parse_size(std::string_view text) {
    // The all-digit check rejects signs and spaces; from_chars then rejects values above the int64
    // range. "12345" gives 12345, "-1" and "99999999999999999999" give 0.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

// Nothing when the manifest names no installdir or its folder under steamapps/common does not
// exist.
std::optional<Game> read_manifest(const platform::Environment& env, const std::string& steamapps,
                                  const std::string& file_name) {
    const std::string manifest = join_path(steamapps, file_name);
    const std::string text = safe_read_text(native_path(manifest));

    std::string app_id = extract_quoted_value(text, "appid");
    // Without an appid the number is taken from the file name: appmanifest_440.acf has stem
    // appmanifest_440, giving "440".
    if (app_id.empty()) {
        const std::string stem = file_stem(file_name);
        app_id = stem.substr(stem.rfind('_') + 1);
    }
    const std::string install_name = extract_quoted_value(text, "installdir");
    if (install_name.empty()) return std::nullopt;
    const std::string install_dir = join_path(join_path(steamapps, "common"), install_name);
    if (!is_folder(install_dir)) return std::nullopt;

    std::string name = extract_quoted_value(text, "name");
    Game game;
    // An unnamed app gets a title such as "Steam 440".
    game.title = name.empty() ? "Steam " + app_id : std::move(name);
    game.launcher = STEAM;
    game.install_dir = install_dir;
    game.exe_path = guess_host_executable(env, install_dir);
    game.app_id = app_id;
    game.launch_target = "steam://rungameid/" + app_id;
    // Updates go through Steam's downloads page, the same for every game.
    game.update_target = "steam://open/downloads";
    game.source = manifest;
    // A missing SizeOnDisk gives "" and so 0.
    game.size_bytes = parse_size(extract_quoted_value(text, "SizeOnDisk"));
    return game;
}

}  // namespace

std::vector<std::string> steam_library_folders(const platform::Environment& env,
                                               std::string_view steam_root) {
    std::vector<std::string> folders{std::string(steam_root)};
    // Both list files are read when present, and their paths are merged into one list.
    for (std::string_view list_file : {"steamapps\\libraryfolders.vdf", "config\\libraryfolders.vdf"}) {
        const std::string path = join_path(steam_root, list_file);
        if (!exists_path(path)) continue;
        const std::string text = safe_read_text(native_path(path));
        for (const std::string& value : extract_quoted_values(text, "path")) {
            std::string folder = norm_path(unescape_backslashes(value), env);
            // Repeats are compared by exact text, so one folder written two ways stays twice.
            if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end())
                continue;
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

std::vector<Game> scan_steam_library(const platform::Environment& env, std::string_view library) {
    std::vector<Game> games;
    const std::string steamapps = join_path(library, "steamapps");
    if (!is_folder(steamapps)) return games;
    std::vector<std::string> manifests;
    // File names are gathered first and read after the listing ends, keeping listing order.
    list_folder(native_path(steamapps), [&](const fs::directory_entry& entry) {
        auto name = entry_name(entry);
        if (name && name_matches(*name, "appmanifest_", ".acf")) manifests.push_back(std::move(*name));
    });
    for (const std::string& file_name : manifests) {
        if (auto game = read_manifest(env, steamapps, file_name)) games.push_back(std::move(*game));
    }
    return games;
}

std::vector<Game> scan_steam_libraries(const platform::Environment& env, std::string_view steam_root) {
    std::vector<Game> games;
    if (steam_root.empty()) return games;
    // Libraries come in the order steam_library_folders gives, the root first.
    for (const std::string& library : steam_library_folders(env, steam_root)) {
        std::vector<Game> found = scan_steam_library(env, library);
        games.insert(games.end(), std::make_move_iterator(found.begin()),
                     std::make_move_iterator(found.end()));
    }
    return games;
}

}  // namespace vopa::games
