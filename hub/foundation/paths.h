// Path texts: environment expansion, normalisation (Windows rules and the native form), existence and
// tolerant reading of text files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hub/platform/environment.h"

namespace vopa {

using EnvLookup = std::function<std::optional<std::string>(std::string_view)>;

EnvLookup env_lookup(const platform::Environment& env);

// Replaces %NAME%, $NAME and ${NAME} by the variable's value; names that are not set stay as written.
// "%%" and "$$" stand for one literal character.
std::string expand_env_vars(std::string_view text, const EnvLookup& lookup);

// Expands variables, trims blanks and surrounding double quotes, then normalises with Windows rules:
// "/" becomes "\", repeated separators collapse, "." segments go, "x\.." pairs go, no trailing
// separator except after a drive root. Empty (after trimming) gives "".
std::string norm_path_windows(std::string_view p, const EnvLookup& lookup);
// The same steps with POSIX rules ("/" the only separator).
std::string norm_path_posix(std::string_view p, const EnvLookup& lookup);
// The form of the system the hub runs on.
std::string norm_path(std::string_view p, const platform::Environment& env);

// True for "shell:AppsFolder\..." entries (any letter case) and for existing files and folders.
bool path_exists(std::string_view p);
// True for an existing regular file (or a link to one).
bool is_existing_file(std::string_view p);

// The file's text as UTF-8 with a leading byte-order mark skipped and invalid bytes replaced by U+FFFD;
// empty when the file cannot be read.
std::string safe_read_text(const std::filesystem::path& path);

// Path of a UTF-8 text (u8path semantics on every system).
std::filesystem::path path_from_utf8(std::string_view text);
std::string path_to_utf8(const std::filesystem::path& path);

}  // namespace vopa
