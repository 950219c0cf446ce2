// The relay's log on standard output: one line per request and per error the HTTP layer reports.
#pragma once

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>

namespace vopa::relay {

// "dd/Mon/yyyy HH:MM:SS" in local time with English month abbreviations.
std::string log_timestamp(std::time_t when);

// "[<timestamp>] \"<request line>\" <status> -"
std::string request_log_line(std::time_t when, std::string_view request_line, int status);

class RequestLog {
  public:
    explicit RequestLog(std::FILE* out) : out_(out) {}

    void request(std::string_view request_line, int status);
    void error(std::string_view message);

  private:
    void write(const std::string& line);

    std::FILE* out_;
    std::mutex mutex_;
};

}  // namespace vopa::relay
