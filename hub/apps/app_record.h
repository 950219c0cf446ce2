// The app record: one entry of "apps_library.json", its stored form and its identity (`app_uid`).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/platform/crypto.h"
#include "hub/platform/environment.h"

namespace vopa::apps {

// Where a record came from; the labels are stored and shown on the cards.
inline constexpr std::string_view SOURCE_MANUAL = "Manuell";
inline constexpr std::string_view SOURCE_START_MENU = "Startmenü";
inline constexpr std::string_view SOURCE_INSTALLED = "Installierte App";
inline constexpr std::string_view SOURCE_STORE = "Microsoft Store / Windows";
inline constexpr std::string_view SOURCE_APP_PATH = "Windows App Path";
inline constexpr std::string_view SOURCE_KNOWN = "Automatisch erkannt";

// The start of a Store app's address; the application id follows.
inline constexpr std::string_view STORE_PREFIX = "shell:AppsFolder\\";

struct AppRecord {
    std::string id;
    std::string name;
    std::string exe_path;
    // Absent from records added by hand until a merge fills it.
    std::optional<std::string> launch_target;
    std::vector<std::string> args;
    std::string process_name;
    std::string source;
    std::optional<std::string> icon_source;
    std::optional<std::string> category;
    std::string added_at;
    // A terminal program (a desktop entry's Terminal=true): Start runs it inside a terminal emulator.
    // Stored only when set, so lists without it read as before.
    bool terminal = false;

    // What Start runs: the launch target, or the program path when that is empty.
    const std::string& target() const;
    bool is_store() const;
};

// Whether a text is a Store app address (any letter case).
bool is_store_address(std::string_view target);

// The stored form, keys in their fixed order; absent optional fields are left out.
Json to_json(const AppRecord& app);
Json to_json(const std::vector<AppRecord>& apps);
// A record from its stored form; nothing when the element is not an object. Fields of the wrong type
// read as empty.
std::optional<AppRecord> record_from_json(const Json& element);
std::vector<AppRecord> records_from_json(const Json& list);

// SHA-1 (hex) of the lower-cased name, "|" and the lower-cased normalised program path. Names the
// app's icon file, keys its card and session, and is the app's id on the phone page.
std::string app_uid(const AppRecord& app, const platform::Crypto& crypto, const platform::Environment& env);

// The last component of a path text, splitting at "/" and "\" on every system.
std::string file_name_of(std::string_view path);
// A file name without its extension.
std::string stem_of(std::string_view name);
// The folder part of a path text ("" without one).
std::string folder_of(std::string_view path);

}  // namespace vopa::apps
