// Duration texts and the timestamp form of every stored time.
#include "hub/foundation/time_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "hub/foundation/time_texts.h"
#include "hub/platform/host_system.h"

namespace vopa {

std::string fmt_duration(double seconds) {
    std::int64_t total = (std::isfinite(seconds) && seconds > 0) ? static_cast<std::int64_t>(seconds) : 0;
    const std::int64_t h = total / 3600;
    const std::int64_t m = (total % 3600) / 60;
    const std::int64_t s = total % 60;
    if (h > 0) return translated_n(time_texts::HOURS_MINUTES, h, {std::to_string(m)});
    if (m > 0) return translated_n(time_texts::MINUTES_SECONDS, m, {std::to_string(s)});
    return translated_n(time_texts::SECONDS, s);
}

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t seconds_of(const std::tm& t) {
    return days_from_civil(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1),
                           static_cast<unsigned>(t.tm_mday)) *
               86400 +
           t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

}  // namespace

std::string iso_local_time(std::time_t when) {
    const std::tm local = platform::local_time(when);
    const std::tm utc = platform::utc_time(when);
    // The offset is the difference of the two broken-down times, which holds for every time zone rule.
    const std::int64_t offset_minutes = (seconds_of(local) - seconds_of(utc)) / 60;
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const std::int64_t magnitude = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", offset_minutes < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    return std::string(stamp) + offset;
}

std::string now_iso() {
    return iso_local_time(std::time(nullptr));
}

namespace {

std::optional<int> digits_at(const std::string& text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The local calendar day `days_back` days before `now`, as year * 10000 + month * 100 + day.
int local_day(std::time_t now, int days_back) {
    std::tm local = platform::local_time(now);
    local.tm_mday -= days_back;
    local.tm_hour = 12;  // midday: a daylight-saving change never moves the day
    local.tm_isdst = -1;
    std::mktime(&local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace

std::optional<std::time_t> parse_iso(const std::string& stamp) {
    const auto year = digits_at(stamp, 0, 4);
    const auto month = digits_at(stamp, 5, 2);
    const auto day = digits_at(stamp, 8, 2);
    const auto hour = digits_at(stamp, 11, 2);
    const auto minute = digits_at(stamp, 14, 2);
    const auto second = digits_at(stamp, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || stamp[4] != '-' || stamp[7] != '-' ||
        stamp[10] != 'T' || stamp[13] != ':' || stamp[16] != ':' || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    if (stamp.size() == 19) {
        std::tm local{};
        local.tm_year = *year - 1900;
        local.tm_mon = *month - 1;
        local.tm_mday = *day;
        local.tm_hour = *hour;
        local.tm_min = *minute;
        local.tm_sec = *second;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }
    const auto offset_hours = digits_at(stamp, 20, 2);
    const auto offset_minutes = digits_at(stamp, 23, 2);
    if (stamp.size() != 25 || (stamp[19] != '+' && stamp[19] != '-') || stamp[22] != ':' || !offset_hours ||
        !offset_minutes)
        return std::nullopt;
    const std::int64_t offset = (*offset_hours * 60 + *offset_minutes) * 60 * (stamp[19] == '-' ? -1 : 1);
    const std::int64_t days = days_from_civil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    return static_cast<std::time_t>(days * 86400 + *hour * 3600 + *minute * 60 + *second - offset);
}

std::time_t week_start(std::time_t now) {
    std::tm local = platform::local_time(now);
    local.tm_mday -= (local.tm_wday + 6) % 7;  // back to Monday
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::string fmt_when(const std::string& stamp, std::time_t now) {
    const auto year = digits_at(stamp, 0, 4);
    const auto month = digits_at(stamp, 5, 2);
    const auto day = digits_at(stamp, 8, 2);
    const auto hour = digits_at(stamp, 11, 2);
    const auto minute = digits_at(stamp, 14, 2);
    if (!year || !month || !day || !hour || !minute || stamp[4] != '-' || stamp[7] != '-' || stamp[13] != ':' ||
        *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return stamp;
    const int written = *year * 10000 + *month * 100 + *day;
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", *hour % 100, *minute % 100);
    if (written == local_day(now, 0)) return translated(time_texts::TODAY_AT, {clock});
    if (written == local_day(now, 1)) return translated(time_texts::YESTERDAY_AT, {clock});
    char day2[8], month2[8], year4[8];
    std::snprintf(day2, sizeof day2, "%02d", *day);
    std::snprintf(month2, sizeof month2, "%02d", *month);
    std::snprintf(year4, sizeof year4, "%04d", *year);
    return translated(time_texts::DATE, {day2, month2, year4, std::to_string(*day),
                                         translated(time_texts::MONTHS[*month - 1])});
}

}  // namespace vopa
