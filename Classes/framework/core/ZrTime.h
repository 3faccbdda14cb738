#pragma once

#include <cstdint>
#include <string>

namespace pipwall {

// Times count from the epoch, on the engine's wall clock; days and dates are local.

std::int64_t getCurrentMsTimeStamp();
std::int64_t ZrGetCurrentTimeSec();
std::int64_t getCurrentSecTime();
std::int64_t getTodayZeroTime();
/// Seconds since midnight.
int ZrGetTimeOfDay();
/// Seconds from now until that moment (month 1 to 12); negative when it has passed.
double ZrGetTimeDifferenceToDate(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                                 unsigned second);

/// As short as it can be: "5", "1:00", "10:00", "01:00:00".
std::string ZrStringFromSecondsClockStyle(unsigned seconds);
/// Never shorter than minutes and seconds: "00:05", "01:00:00".
std::string ZrStringFromSecondsClockStyle1(unsigned seconds);
/// In the largest unit that fits, from seconds to days.
std::string ZrStringHaveSecondsPlainStyle(unsigned seconds);

} // namespace pipwall
