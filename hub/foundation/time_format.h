// Duration texts and the timestamp form of every stored time.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace vopa {

// "{h} Std. {m} Min." from one hour on, else "{m} Min. {s} Sek." from one minute on, else "{s} Sek."
// (in English "{h} hr {m} min" …), in the interface language. Fractions are cut off; negative and
// non-finite values count as 0.
std::string fmt_duration(double seconds);

// Local time with its UTC offset to whole seconds, e.g. "2024-05-01T14:03:09+02:00".
std::string now_iso();
std::string iso_local_time(std::time_t when);

// A stored time as people read it in the interface language, relative to `now` on the local
// calendar: "heute 12:55", "gestern 21:10", otherwise the date ("03.02.2026"); in English
// "today 12:55", "yesterday 21:10", "3 Feb 2026". The clock time is the one written in the stamp. A
// text that is no stamp comes back unchanged.
std::string fmt_when(const std::string& stamp, std::time_t now);

// The moment a stored stamp ("2024-05-01T14:03:09+02:00"; without an offset: local time) names;
// nothing for a text that is no stamp.
std::optional<std::time_t> parse_iso(const std::string& stamp);
// The start (00:00 local time) of the Monday of the week `now` lies in.
std::time_t week_start(std::time_t now);

}  // namespace vopa
