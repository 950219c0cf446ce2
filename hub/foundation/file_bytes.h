// Whole-file reads that never throw.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vopa {

// The file's bytes, or nothing when it cannot be opened or read (a folder included).
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

}  // namespace vopa
