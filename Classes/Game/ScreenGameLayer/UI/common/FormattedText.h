#pragma once

#include <cstdint>
#include <string>

// Amounts, durations and dates for the player, with units and patterns from the tips table. Dates are local.
namespace pipwall {

enum TimeForm : int {
    TIME_FORM_DATE = 1,            ///< by Tip::Date
    TIME_FORM_DATE_WITH_UNITS = 2, ///< year, month and day, each with its word
    TIME_FORM_SHORT = 3,           ///< "2-3 09:05"
    TIME_FORM_FULL = 4,            ///< "2026-2-3 09:05:00"
};

/// Above 10000 in ten thousands, cut to one decimal.
std::string ZrGetMoneyStr(int amount);
/// How long ago, in the largest whole unit.
std::string ZrStringFromSecondsPlainStyle(unsigned seconds);
/// Today's date.
std::string ZrGetTimeStr(int unused = 0);
/// `time` is in seconds since the epoch. An unknown form reads as TIME_FORM_DATE.
std::string ZrGetTimeStrWithTime(std::int64_t time, int form);

} // namespace pipwall
