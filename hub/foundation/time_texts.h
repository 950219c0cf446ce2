// The texts of durations and dates (context "time"); the language catalogues hold their translations.
#pragma once

#include "common/ui_text.h"

namespace vopa::time_texts {

// Durations: the count is the larger unit, %1 the smaller one.
inline constexpr UiText HOURS_MINUTES = VOPA_TEXT_N("time", "%n Std. %1 Min.");
inline constexpr UiText MINUTES_SECONDS = VOPA_TEXT_N("time", "%n Min. %1 Sek.");
inline constexpr UiText SECONDS = VOPA_TEXT_N("time", "%n Sek.");

// A stored time on the local calendar; %1 is the clock time ("12:55").
inline constexpr UiText TODAY_AT = VOPA_TEXT("time", "heute %1");
inline constexpr UiText YESTERDAY_AT = VOPA_TEXT("time", "gestern %1");
//: %1 day and %2 month with two digits, %3 year, %4 day without a leading zero, %5 the month's short name
inline constexpr UiText DATE = VOPA_TEXT("time", "%1.%2.%3");
inline constexpr UiText MONTHS[] = {
    VOPA_TEXT("time", "Jan."), VOPA_TEXT("time", "Feb."), VOPA_TEXT("time", "März"),
    VOPA_TEXT("time", "Apr."), VOPA_TEXT("time", "Mai"),  VOPA_TEXT("time", "Juni"),
    VOPA_TEXT("time", "Juli"), VOPA_TEXT("time", "Aug."), VOPA_TEXT("time", "Sept."),
    VOPA_TEXT("time", "Okt."), VOPA_TEXT("time", "Nov."), VOPA_TEXT("time", "Dez."),
};

}  // namespace vopa::time_texts
