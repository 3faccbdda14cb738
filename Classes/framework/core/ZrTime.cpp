/*
 * Reads the engine clock, converts between epoch seconds and local calendar time, and renders
 * durations as text. Functions that need a calendar break the moment down with `localTime`, change
 * or read its fields, and, where a moment is wanted again, let `mktime` turn it back. The duration
 * styles work on plain seconds and never touch the clock.
 */
#include "framework/core/ZrTime.h"

#include "engine/core/Clock.h"
#include "framework/core/ZrString.h"

#include <ctime>

namespace pipwall {
namespace {

constexpr unsigned MINUTE = 60;
constexpr unsigned HOUR = 60 * MINUTE;
constexpr unsigned DAY = 24 * HOUR;

std::tm localTime(std::time_t moment)
{
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

} // namespace

std::int64_t getCurrentMsTimeStamp()
{
    return Clock::nowMilliseconds();
}

std::int64_t ZrGetCurrentTimeSec()
{
    return Clock::nowSeconds();
}

std::int64_t getCurrentSecTime()
{
    return Clock::nowSeconds();
}

std::int64_t getTodayZeroTime()
{
    std::tm midnight = localTime(Clock::nowSeconds());
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    return std::mktime(&midnight);
}

int ZrGetTimeOfDay()
{
    const std::tm now = localTime(Clock::nowSeconds());
    return static_cast<int>(now.tm_hour * HOUR + now.tm_min * MINUTE + now.tm_sec);
}

double ZrGetTimeDifferenceToDate(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                                 unsigned second)
{
    const std::time_t now = Clock::nowSeconds();
    std::tm date = localTime(now);
    // A `tm` counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    date.tm_year = static_cast<int>(year) - 1900;
    date.tm_mon = static_cast<int>(month) - 1;
    date.tm_mday = static_cast<int>(day);
    date.tm_hour = static_cast<int>(hour);
    date.tm_min = static_cast<int>(minute);
    date.tm_sec = static_cast<int>(second);
    return std::difftime(std::mktime(&date), now);
}

std::string ZrStringFromSecondsClockStyle(unsigned seconds)
{
    if (seconds < MINUTE)
        return std::to_string(seconds);
    if (seconds < HOUR)
        return ZrFormat("%u:%02u", seconds / MINUTE, seconds % MINUTE);
    // From one hour on, both clock styles look the same: 3600 gives "01:00:00".
    return ZrStringFromSecondsClockStyle1(seconds);
}

std::string ZrStringFromSecondsClockStyle1(unsigned seconds)
{
    // The remainder is taken before the division: 3725 % 3600 is 125, which gives 2 minutes, and
    // 3725 % 60 gives 5 seconds. With the hour in front, the text is "01:02:05".
    const std::string minutes = ZrFormat("%02u:%02u", seconds % HOUR / MINUTE, seconds % MINUTE);
    return seconds < HOUR ? minutes : ZrFormat("%02u:", seconds / HOUR) + minutes;
}

std::string ZrStringHaveSecondsPlainStyle(unsigned seconds)
{
    // Divisions round down, so 119 seconds show as 1 minute and 47 hours as 1 day.
    if (seconds < MINUTE)
        return ZrFormat("%u秒", seconds);
    if (seconds < HOUR)
        return ZrFormat("%u分钟", seconds / MINUTE);
    if (seconds < DAY)
        return ZrFormat("%u小时", seconds / HOUR);
    return ZrFormat("%u天", seconds / DAY);
}

} // namespace pipwall
