// The program's log: a capped, rotating file, guarded by one lock.
#include "common/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>

namespace vopa::log {

namespace {

// Process-wide by nature: every layer records into the same file.
struct LogState {
    // Guards every field below. Each public function takes it, and write builds its record text
    // before locking.
    std::mutex mutex;
    std::filesystem::path file;
    std::ofstream out;
    // Bytes in the current file, including what it already held when opened, so the cap applies to
    // the whole file.
    std::uintmax_t size = 0;
    std::uintmax_t max_bytes = DEFAULT_MAX_BYTES;
    int kept_files = DEFAULT_KEPT_FILES;
    // When set, every line goes here and neither the file nor standard error sees it.
    std::function<void(std::string_view)> sink;
    // Kept without the time, so two equal records written a millisecond apart still count as a
    // repeat.
    std::string last_record;  // level, area and text of the previous record
    std::size_t repeats = 0;
};

// A function-local static built on first use, so a record written before any open_file still finds
// a valid state.
LogState& state() {
    static LogState instance;
    return instance;
}

// Whole seconds come from strftime in local time, and the milliseconds are appended as three
// digits: 7 ms past the second gives ".007".
std::string local_time_text() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &seconds);
#else
    localtime_r(&seconds, &parts);
#endif
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    return std::string(text, length) + fraction;
}

const char* level_name(Level level) {
    switch (level) {
        case Level::info:
            return "INFO";
        case Level::warning:
            return "WARN";
        case Level::error:
            return "ERROR";
    }
    return "INFO";
}

// Appends to the whole name instead of replacing the extension: "hub.log" with 2 becomes
// "hub.log.2".
std::filesystem::path numbered(const std::filesystem::path& file, int number) {
    std::filesystem::path result = file;
    result += "." + std::to_string(number);
    return result;
}

// Caller holds the lock.
void rotate(LogState& log) {
    // Caller holds the lock. Works from the oldest end so no rename overwrites a newer file: with
    // two kept files, ".2" is removed, ".1" becomes ".2" and the live file becomes ".1". Failures
    // are ignored. With zero kept files the live file is only truncated.
    log.out.close();
    std::error_code ignored;
    std::filesystem::remove(numbered(log.file, log.kept_files), ignored);
    for (int number = log.kept_files - 1; number >= 1; --number)
        std::filesystem::rename(numbered(log.file, number), numbered(log.file, number + 1), ignored);
    if (log.kept_files >= 1) std::filesystem::rename(log.file, numbered(log.file, 1), ignored);
    log.out.open(log.file, std::ios::binary | std::ios::trunc);
    log.size = 0;
}

// Caller holds the lock.
void emit(LogState& log, const std::string& line) {
    if (log.sink) {
        log.sink(line);
        return;
    }
    if (!log.out.is_open()) {
        std::cerr << line << '\n';
        return;
    }
    // Rotation needs something already written, so a line longer than max_bytes lands alone in an
    // empty file instead of rotating again on every write.
    if (log.size > 0 && log.size + line.size() + 1 > log.max_bytes) rotate(log);
    log.out << line << '\n';
    log.out.flush();
    log.size += line.size() + 1;
}

// Caller holds the lock. The summary goes out before the next different record or the close, and
// then the count starts again.
void flush_repeats(LogState& log) {
    if (log.repeats == 0) return;
    emit(log, local_time_text() + " INFO [log] the record before was repeated " +
                  std::to_string(log.repeats) + " more times");
    log.repeats = 0;
}

}  // namespace

// Any open file is closed first. A folder that cannot be created is not reported; only the open's
// result is returned. Appending keeps earlier records, and the size read from disk makes them
// count against the cap; a size that cannot be read counts as 0.
bool open_file(const std::filesystem::path& file, std::uintmax_t max_bytes, int kept_files) {
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    log.out.close();
    log.file = file;
    log.max_bytes = max_bytes;
    log.kept_files = kept_files;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    log.out.open(file, std::ios::binary | std::ios::app);
    const auto size = std::filesystem::file_size(file, error);
    log.size = error ? 0 : size;
    return log.out.is_open();
}

void close_file() {
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    // Written while the file is still open, so the count ends up in the file it belongs to.
    flush_repeats(log);
    log.out.close();
    // Cleared so the first record after closing is written even when it equals the last one.
    log.last_record.clear();
}

void set_sink(std::function<void(std::string_view line)> sink) {
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    log.sink = std::move(sink);
    // A pending repeat count is dropped here, not written to the new sink.
    log.last_record.clear();
    log.repeats = 0;
}

void write(Level level, std::string_view area, std::string_view text) {
    try {
        LogState& log = state();
        // Level and area start the comparison key, and the text follows with line feeds and
        // carriage returns turned into spaces.
        std::string record = std::string(level_name(level)) + " [" + std::string(area) + "] ";
        // One record is one line, whatever the text holds.
        for (const char c : text)
            record += (c == '\n' || c == '\r') ? ' ' : c;
        const std::lock_guard lock(log.mutex);
        // Only an exact match with the previous record, level and area included, is counted.
        if (record == log.last_record) {
            ++log.repeats;
            return;
        }
        flush_repeats(log);
        emit(log, local_time_text() + " " + record);
        log.last_record = std::move(record);
    } catch (...) {
        // Logging never adds a failure of its own.
    }
}

std::string current_exception_text() {
    try {
        // Rethrowing is how the handled exception's type is inspected. Outside a catch block there
        // is none, and the fallback text is returned.
        if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace vopa::log
