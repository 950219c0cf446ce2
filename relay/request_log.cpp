// The relay's log lines on standard output.
#include "relay/request_log.h"

#include "common/http/request_head.h"

namespace vopa::relay {

// The zero-initialised `local` means a failed localtime_r still yields a valid date of
// "00/Jan/1900 00:00:00", and `% 12` keeps the month index inside MONTHS. The 32-byte buffer holds
// the 20 characters of a four-digit-year timestamp; snprintf truncates anything longer.
std::string log_timestamp(std::time_t when) {
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%s/%04d %02d:%02d:%02d", local.tm_mday, MONTHS[local.tm_mon % 12],
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string request_log_line(std::time_t when, std::string_view request_line, int status) {
    // The request line is passed through http::escape_for_log before it is quoted; status 404
    // gives a line ending in `" 404 -`.
    return "[" + log_timestamp(when) + "] \"" + http::escape_for_log(request_line) + "\" " +
           std::to_string(status) + " -";
}

void RequestLog::request(std::string_view request_line, int status) {
    write(request_log_line(std::time(nullptr), request_line, status));
}

void RequestLog::error(std::string_view message) {
    write("[" + log_timestamp(std::time(nullptr)) + "] " + http::escape_for_log(message));
}

void RequestLog::write(const std::string& line) {
    // The mutex keeps lines from concurrent requests from interleaving, and the flush after each
    // line puts it on the output right away.
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace vopa::relay
