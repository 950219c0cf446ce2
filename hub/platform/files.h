// Crash-safe file replacement: the new content is written to a sibling, flushed to disk, then renamed
// over the target in one step, so readers see either the old or the new file, never a partial one.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace vopa::platform {

// Writes `content` to `temp`, flushes it and atomically renames it to `target` (replacing it).
// Throws std::system_error on failure; `target` is then unchanged and `temp` may be left behind.
void replace_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                             std::string_view content);

}  // namespace vopa::platform

namespace vopa::platform {

// Whether `file` is a regular file the user may run (on Linux: with the execute permission for them).
bool is_program_file(const std::filesystem::path& file);

// Lets everyone run a downloaded program, the owner also change it (Linux: mode 0755); on Windows,
// where a program's name decides, nothing changes. Reports a failure in `error`.
void allow_running(const std::filesystem::path& file, std::error_code& error);

// Moves a finished file over `target` in one step after flushing it to disk, so that `target` is
// either the old or the new file after a crash. Throws std::system_error; `target` is then unchanged.
void move_file_over(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace vopa::platform
