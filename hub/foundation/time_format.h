// Duration texts and the timestamp form of every stored time.
#pragma once

#include <ctime>
#include <string>

namespace vopa {

// "{h} Std. {m} Min." from one hour on, else "{m} Min. {s} Sek." from one minute on, else "{s} Sek.".
// Fractions are cut off; negative and non-finite values count as 0.
std::string fmt_duration(double seconds);

// Local time with its UTC offset to whole seconds, e.g. "2024-05-01T14:03:09+02:00".
std::string now_iso();
std::string iso_local_time(std::time_t when);

// A stored time as people read it, relative to `now` on the local calendar: "heute 12:55",
// "gestern 21:10", otherwise the date ("03.02.2026"); in English "today 12:55", "yesterday 21:10",
// "3 Feb 2026". The clock time is the one written in the stamp. A text that is no stamp comes back
// unchanged.
std::string fmt_when(const std::string& stamp, std::time_t now, bool english = false);

}  // namespace vopa
