// The program's log: short records of failures that are handled and not shown to the user, so a
// swallowed error leaves a trace. One log per process, written to a capped file that rotates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vopa::log {

enum class Level { info, warning, error };

inline constexpr std::uintmax_t DEFAULT_MAX_BYTES = 512 * 1024;
inline constexpr int DEFAULT_KEPT_FILES = 2;

// Sends records to `file` (created with its folder when missing). When a record would take the file
// past `max_bytes`, it becomes "<file>.1" (the older ones move up to "<file>.<kept_files>") and a new
// file is started. Until a file is opened, records go to standard error. Returns false when the file
// cannot be opened; records then keep going to standard error.
bool open_file(const std::filesystem::path& file, std::uintmax_t max_bytes = DEFAULT_MAX_BYTES,
               int kept_files = DEFAULT_KEPT_FILES);
// Ends file logging (records go to standard error again).
void close_file();

// Replaces where records go, for tests: each finished line (without the line feed) goes to `sink`.
// An empty function restores the normal destinations.
void set_sink(std::function<void(std::string_view line)> sink);

// One record: "<local time> <LEVEL> [<area>] <text>". A record equal to the one before it is
// counted, not repeated; the count is written before the next different record. Never throws.
// Never pass secrets (tokens, keys, passwords): the file is plain text.
void write(Level level, std::string_view area, std::string_view text);

inline void info(std::string_view area, std::string_view text) {
    write(Level::info, area, text);
}
inline void warning(std::string_view area, std::string_view text) {
    write(Level::warning, area, text);
}
inline void error(std::string_view area, std::string_view text) {
    write(Level::error, area, text);
}

// The text of the exception being handled ("unknown error" for one that is no std::exception); for
// use inside a catch block.
std::string current_exception_text();

}  // namespace vopa::log
