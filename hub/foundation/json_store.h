// The on-disk form of every JSON store: UTF-8 without byte-order mark, two-space indentation, keys in
// map order, non-ASCII characters as they are.
#pragma once

#include <filesystem>
#include <string>

#include "common/json.h"

namespace vopa {

std::string dump_store(const Json& data);

// The parsed content of the file, or `fallback` when it is missing, unreadable, not valid UTF-8 or
// JSON, or begins with a byte-order mark. The type of the parsed value is the caller's to check.
Json load_json(const std::filesystem::path& path, const Json& fallback);

// Writes the store through its ".tmp" sibling and an atomic rename; creates missing parent folders.
// Throws on failure, leaving the previous file as it was.
void write_store(const std::filesystem::path& path, const Json& data);

}  // namespace vopa
