/*
 * Checks how durations are written and how dates are computed from the engine's clock. The date
 * test first fixes the time zone and moves the clock to a known moment, since all its expected
 * values depend on both.
 */
#include "framework/core/ZrTime.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace pipwall {
namespace {

TEST(Time, DurationsAsTexts)
{
    // The clock styles let hours run past 24: 90061 seconds are 25:01:01. The plain style names
    // only the largest unit, rounded down, so 3599 seconds are 59 minutes.
    const struct {
        unsigned seconds;
        const char *shortest, *padded, *plain;
    } cases[] = {
        {0, "0", "00:00", "0秒"},
        {59, "59", "00:59", "59秒"},
        {60, "1:00", "01:00", "1分钟"},
        {3599, "59:59", "59:59", "59分钟"},
        {3600, "01:00:00", "01:00:00", "1小时"},
        {86399, "23:59:59", "23:59:59", "23小时"},
        {90061, "25:01:01", "25:01:01", "1天"},
    };
    for (const auto& [seconds, shortest, padded, plain] : cases) {
        EXPECT_EQ(ZrStringFromSecondsClockStyle(seconds), shortest);
        EXPECT_EQ(ZrStringFromSecondsClockStyle1(seconds), padded);
        EXPECT_EQ(ZrStringHaveSecondsPlainStyle(seconds), plain);
    }
}

TEST(Time, DatesAreLocalAndFollowTheEnginesClock)
{
    // POSIX counts offsets westwards, so -8 means eight hours ahead of UTC. Local midnight
    // therefore comes 8 * 3600 seconds before the UTC one.
    setenv("TZ", "EAST-8", 1);
    tzset();
    constexpr std::int64_t NEW_YEAR_2100 = 4'102'444'800 - 8 * 3600;
    constexpr int SLACK = 60;
    // The clock is moved by a difference, here to 01:00 on New Year's Day. It keeps running, which
    // the slack allows for.
    Clock::advance(NEW_YEAR_2100 + 3600 - Clock::nowSeconds());

    EXPECT_EQ(getTodayZeroTime(), NEW_YEAR_2100);
    EXPECT_NEAR(getCurrentSecTime(), NEW_YEAR_2100 + 3600, SLACK);
    EXPECT_NEAR(ZrGetTimeOfDay(), 3600, SLACK);
    EXPECT_NEAR(ZrGetTimeDifferenceToDate(2100, 1, 2, 1, 0, 0), 86400, SLACK);
}

} // namespace
} // namespace pipwall
