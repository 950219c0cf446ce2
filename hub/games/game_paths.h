// Path texts as the game library handles them: Windows-style relative parts (from manifests, the
// registry and fixed launcher layouts) joined onto paths of the host, name splitting, and shallow
// folder listings that never throw.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hub/platform/host_system.h"

namespace vopa::games {

// The separator of the host's path texts.
inline constexpr char PATH_SEP = platform::PATH_SEPARATOR;

// `base` joined with a relative part. On Windows the part is taken as written; elsewhere its
// backslashes become "/", so "steamapps\\common" works over a fixture tree.
std::string join_path(std::string_view base, std::string_view part);
// True for "C:\...", "C:/..." and UNC paths on Windows, for "/..." elsewhere.
bool is_absolute_path(std::string_view path);
// The folder part of a path text (trailing separators removed unless it is a root); "" without one.
std::string parent_folder(std::string_view path);
// The last component after trailing separators are removed; "" for a root or a bare drive.
std::string last_component(std::string_view path);
// A file name without its extension.
std::string file_stem(std::string_view name);

// The file-system path of a UTF-8 path text; empty when the text cannot be converted.
std::filesystem::path native_path(std::string_view path);
// Whether a file or folder of that name exists; never throws.
bool exists_path(std::string_view path);
bool is_folder(std::string_view path);
bool is_file(std::string_view path);
// Whether a file name ends with ".exe" in any letter case.
bool has_exe_suffix(std::string_view name);
// `name` is prefix + anything + suffix, comparing letter case the way the host's file system does.
bool name_matches(std::string_view name, std::string_view prefix, std::string_view suffix);

// The entry's name as UTF-8, or nothing when it cannot be represented.
std::optional<std::string> entry_name(const std::filesystem::directory_entry& entry);
// Calls `visit` for each entry of `folder` in the listing's order. False when the folder could not be
// listed or the listing failed part-way (the entries before the failure have been visited).
bool list_folder(const std::filesystem::path& folder,
                 const std::function<void(const std::filesystem::directory_entry&)>& visit);

}  // namespace vopa::games
