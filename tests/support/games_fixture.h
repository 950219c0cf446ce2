// Building blocks of the game library tests: fixture files copied with placeholders filled in, sized
// executables, and a fake machine (environment + registry) pointing at a temporary folder tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "hub/foundation/paths.h"
#include "hub/games/game.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_registry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"

namespace vopa::games::test {

namespace fs = std::filesystem;
using vopa::test::TempDir;
using vopa::test::write_file;

inline constexpr std::uintmax_t MIB = 1024 * 1024;

inline fs::path fixture(const std::string& name) {
    return vopa::test::fixtures_dir() / "games" / name;
}

// How a path is written inside a fixture file: Valve's text files and JSON both double backslashes.
inline std::string escaped(std::string value) {
    for (auto at = value.find('\\'); at != std::string::npos; at = value.find('\\', at + 2))
        value.insert(at, 1, '\\');
    return value;
}

// Copies a fixture file to `target`, replacing each "{{KEY}}" by its escaped value.
inline void copy_fixture(const std::string& name, const fs::path& target,
                         const std::map<std::string, std::string>& values = {}) {
    std::string text = vopa::test::read_file(fixture(name));
    for (const auto& [key, raw] : values) {
        const std::string value = escaped(raw);
        const std::string token = "{{" + key + "}}";
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    write_file(target, text);
}

// A file of the given size; sparse, so large sizes cost nothing.
inline void make_file(const fs::path& path, std::uintmax_t size = 0) {
    write_file(path, "");
    fs::resize_file(path, size);
}

inline std::string text(const fs::path& path) {
    return path_to_utf8(path);
}

// A machine whose well-known folders all lie inside one temporary folder.
struct FakeMachine {
    TempDir root;
    platform::FakeEnvironment env;
    platform::FakeRegistry registry;

    FakeMachine() {
        env.set("ProgramFiles", text(root / "Program Files"));
        env.set("ProgramFiles(x86)", text(root / "Program Files (x86)"));
        env.set("LOCALAPPDATA", text(root / "Local"));
        env.set("PROGRAMDATA", text(root / "ProgramData"));
    }
    fs::path operator/(std::string_view name) const { return root / name; }
};

// The games' titles in their order.
inline std::vector<std::string> titles(const std::vector<Game>& games) {
    std::vector<std::string> out;
    for (const Game& game : games)
        out.push_back(game.title);
    return out;
}

}  // namespace vopa::games::test
