// A Linux user's game launchers in a temporary home: native Steam with a second library and its tools,
// Flatpak Steam, Heroic with an Epic and a GOG game, and a Lutris database written with SQLite.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "tests/support/games_fixture.h"

namespace vopa::games::test {

// A file the native-executable search takes for a program: ELF magic and the executable bits.
inline void make_elf(const fs::path& path, std::uintmax_t size = 4096) {
    write_file(path,
               "\x7f"
               "ELF");
    fs::resize_file(path, size);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

inline void make_script(const fs::path& path) {
    write_file(path, "#!/bin/sh\nexit 0\n");
    fs::permissions(path, fs::perms::owner_all);
}

// One row of Lutris's games table.
struct LutrisRow {
    int id;
    std::string name;
    std::string directory;
    int installed;
};

// The games table as Lutris keeps it (the columns the hub reads, among others).
inline void write_lutris_db(const fs::path& path, const std::vector<LutrisRow>& rows) {
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create pga.db");
    const char* schema =
        "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, installer_slug TEXT, "
        "parent_slug TEXT, platform TEXT, runner TEXT, executable TEXT, directory TEXT, updated DATETIME, "
        "lastplayed INTEGER, installed INTEGER, installed_at INTEGER, year INTEGER, configpath TEXT, "
        "hidden INTEGER, service TEXT, service_id TEXT, playtime REAL)";
    sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO games (id, name, slug, runner, directory, installed) "
                       "VALUES (?, ?, lower(?), 'linux', ?, ?)",
                       -1, &insert, nullptr);
    for (const LutrisRow& row : rows) {
        sqlite3_bind_int(insert, 1, row.id);
        sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, row.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, row.directory.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 5, row.installed);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// The home folder tree. Every launcher lives under `home`, the second Steam library under `library`,
// and the launchers' programs in `bin` (the PATH of the fake environment).
struct LinuxGamesHome {
    TempDir root;
    fs::path home = root / "home";
    fs::path bin = root / "bin";
    fs::path steam = home / ".local/share/Steam";
    fs::path library = root / "library";
    fs::path flatpak_steam = home / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    fs::path heroic = home / ".config/heroic";
    fs::path games = home / "Games";
    fs::path lutris_db = home / ".local/share/lutris/pga.db";

    LinuxGamesHome() {
        // Native Steam, reached through ~/.steam/steam as well.
        make_script(steam / "steam.sh");
        fs::create_directories(home / ".steam");
        fs::create_directory_symlink(steam, home / ".steam/steam");
        copy_fixture("linux/steam/libraryfolders.vdf", steam / "steamapps/libraryfolders.vdf",
                     {{"ROOT", text(steam)}, {"LIBRARY", text(library)}});
        for (const char* id : {"620", "1493710", "1628350", "3490001"}) {
            const std::string name = std::string("appmanifest_") + id + ".acf";
            copy_fixture("linux/steam/" + name, steam / "steamapps" / name);
        }
        const fs::path common = steam / "steamapps/common";
        make_elf(common / "Portal 2/portal2_linux", 30 * MIB);
        make_script(common / "Portal 2/portal2.sh");
        make_elf(common / "Portal 2/bin/libtier0.so", 60 * MIB);
        for (const char* tool : {"Proton - Experimental", "SteamLinuxRuntime_sniper", "CompatNext"}) {
            copy_fixture("linux/steam/toolmanifest.vdf", common / tool / "toolmanifest.vdf");
            make_elf(common / tool / "run");
        }
        // The second library: a Windows game that Proton runs.
        copy_fixture("linux/steam/appmanifest_1145360.acf", library / "steamapps/appmanifest_1145360.acf");
        make_file(library / "steamapps/common/Hades/x64/Hades.exe", 40 * MIB);

        // Flatpak Steam with a native game.
        make_script(flatpak_steam / "steam.sh");
        copy_fixture("linux/steam/flatpak_libraryfolders.vdf", flatpak_steam / "steamapps/libraryfolders.vdf",
                     {{"ROOT", text(flatpak_steam)}});
        copy_fixture("linux/steam/appmanifest_413150.acf",
                     flatpak_steam / "steamapps/appmanifest_413150.acf");
        make_elf(flatpak_steam / "steamapps/common/Stardew Valley/StardewValley", 80 * MIB);

        // Heroic: one Epic game run through Wine, one native GOG game.
        const std::map<std::string, std::string> where{{"GAMES", text(games)}};
        copy_fixture("linux/heroic/legendary_installed.json",
                     heroic / "legendaryConfig/legendary/installed.json", where);
        copy_fixture("linux/heroic/gog_installed.json", heroic / "gog_store/installed.json", where);
        copy_fixture("linux/heroic/gog_library.json", heroic / "store_cache/gog_library.json", where);
        make_file(games / "Kinglet/Binaries/Win64/Kinglet-Win64-Shipping.exe", 90 * MIB);
        make_file(games / "Kinglet/KingletLauncher.exe", 2 * MIB);
        make_elf(games / "Lantern Keep/game/LanternKeep.x86_64", 25 * MIB);
        make_script(games / "Lantern Keep/start.sh");

        // Lutris: one installed game, one not installed, one whose folder is gone, and Steam's Portal 2
        // folder added again by hand.
        make_elf(games / "cave-story/CaveStory", 5 * MIB);
        write_lutris_db(lutris_db, {{3, "Cave Story", text(games / "cave-story"), 1},
                                    {5, "Not Installed", text(games / "elsewhere"), 0},
                                    {7, "Gone", text(games / "gone"), 1},
                                    {9, "Portal 2 (Lutris)", text(common / "Portal 2"), 1}});

        make_script(bin / "heroic");
        make_script(bin / "lutris");
    }

    fs::path operator/(std::string_view name) const { return root / name; }
};

}  // namespace vopa::games::test
