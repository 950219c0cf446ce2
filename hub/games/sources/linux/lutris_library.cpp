// Lutris: the installed games of its game database (pga.db, SQLite).
#include "hub/games/sources/linux/lutris_library.h"

#include <sqlite3.h>

#include "common/log.h"
#include "hub/foundation/paths.h"
#include "hub/games/game_paths.h"
#include "hub/games/launcher_names.h"
#include "hub/games/sources/linux/linux_folders.h"

namespace vopa::games::linux_host {

namespace {

// Lutris may be writing while the hub reads: wait a little for its lock instead of giving up at once.
constexpr int BUSY_WAIT_MS = 500;

// sqlite3_column_text gives a null pointer for an SQL NULL, which becomes "" here, so a NULL id or
// directory is dropped by the checks below and a NULL name falls back to the folder name.
std::string column_text(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Appends one game per usable row of one database to `games`; when the database cannot be opened
// or the query cannot be prepared, it logs a warning and leaves `games` as it was.
void read_database(const platform::Environment& env, const std::string& path, std::vector<Game>& games) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        log::warning("games", "Lutris database not readable: " + path);
        // sqlite3_open_v2 can hand back a connection even when it fails, so it is closed here as
        // well.
        sqlite3_close(db);
        return;
    }
    // While Lutris holds its lock, SQLite retries for up to BUSY_WAIT_MS before a step returns
    // busy, which then ends the loop below.
    sqlite3_busy_timeout(db, BUSY_WAIT_MS);
    sqlite3_stmt* query = nullptr;
    const char* sql = "SELECT id, name, directory FROM games WHERE installed = 1 ORDER BY id";
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK) {
        log::warning("games", "Lutris database without its games table: " + path);
        sqlite3_close(db);
        return;
    }
    int step = SQLITE_ROW;
    // Any result other than a row (done, busy or an error) ends the loop; rows read before it stay
    // in `games`.
    while ((step = sqlite3_step(query)) == SQLITE_ROW) {
        const std::string id = column_text(query, 0);
        const std::string folder = norm_path(column_text(query, 2), env);
        // A relative or missing directory is skipped rather than looked up from the working
        // folder.
        if (id.empty() || folder.empty() || !is_absolute_path(folder) || !is_folder(folder)) continue;
        Game game;
        game.title = column_text(query, 1);
        if (game.title.empty()) game.title = last_component(folder);
        game.launcher = LUTRIS;
        game.install_dir = folder;
        game.exe_path = guess_linux_executable(env, folder);
        game.app_id = id;
        // For example id "42" gives "lutris:rungameid/42".
        game.launch_target = "lutris:rungameid/" + id;
        // Lutris brings a game's runner and files up to date when it starts the game.
        game.update_target = game.launch_target;
        // The database path as source tells games of the native and the Flatpak database apart.
        game.source = path;
        games.push_back(std::move(game));
    }
    if (step != SQLITE_DONE) log::warning("games", "Lutris database read stopped: " + path);
    // The statement is finalized before sqlite3_close, which otherwise leaves the connection open.
    sqlite3_finalize(query);
    sqlite3_close(db);
}

}  // namespace

// Native first, then Flatpak; files that do not exist are dropped, and unique_locations keeps one
// path when links make both lead to the same file.
std::vector<std::string> lutris_databases(const platform::Environment& env) {
    std::vector<std::string> files;
    if (const std::string data = data_home(env); !data.empty())
        files.push_back(join_path(data, "lutris/pga.db"));
    if (const std::string flatpak = flatpak_app_folder(env, "net.lutris.Lutris"); !flatpak.empty())
        files.push_back(join_path(flatpak, "data/lutris/pga.db"));
    std::erase_if(files, [](const std::string& file) { return !is_file(file); });
    return unique_locations(files);
}

std::vector<Game> scan_lutris(const platform::Environment& env) {
    std::vector<Game> games;
    for (const std::string& database : lutris_databases(env))
        read_database(env, database, games);
    return games;
}

}  // namespace vopa::games::linux_host
