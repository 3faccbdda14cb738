/*
 * Turns amounts, elapsed seconds and points in time into text for the player, taking words and
 * date patterns from the tips table. The number functions divide with integers, so whatever does
 * not fit is cut off rather than rounded. The date functions all end in one switch over the wanted
 * form.
 */
#include "Game/ScreenGameLayer/UI/common/FormattedText.h"

#include "Game/data/Tip.h"
#include "framework/core/ZrString.h"
#include "framework/core/ZrTime.h"

#include <ctime>

namespace pipwall {

std::string ZrGetMoneyStr(int amount)
{
    constexpr int UNIT = 10000;
    // Exactly 10000 still prints in full, and so does a negative amount.
    if (amount <= UNIT)
        return std::to_string(amount);
    // 12345 leaves 2345, which gives 2 tenths and so "1.2" with the unit. 20500 gives no tenths
    // and prints as "2" with the unit.
    const int tenths = amount % UNIT / (UNIT / 10);
    const std::string decimal = tenths > 0 ? ZrFormat(".%d", tenths) : "";
    return std::to_string(amount / UNIT) + decimal + tipText(Tip::UnitTenThousand);
}

std::string ZrStringFromSecondsPlainStyle(unsigned seconds)
{
    // The units must stay ordered from long to short, since the first that fits is taken: 7300
    // seconds are no whole day but 2 hours.
    static constexpr std::pair<unsigned, Tip> UNITS[] = {
        {24 * 3600, Tip::DaysAgo}, {3600, Tip::HoursAgo}, {60, Tip::MinutesAgo}};
    for (const auto& [length, tip] : UNITS) {
        if (seconds >= length)
            return tipText(tip, seconds / length);
    }
    return tipText(Tip::JustNow, 0);
}

std::string ZrGetTimeStr(int /*unused*/)
{
    return ZrGetTimeStrWithTime(getCurrentSecTime(), TIME_FORM_DATE);
}

std::string ZrGetTimeStrWithTime(std::int64_t time, int form)
{
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    // The C library counts years from 1900 and months from 0.
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    const int day = local.tm_mday;

    switch (form) {
    case TIME_FORM_DATE_WITH_UNITS:
        return std::to_string(year) + tipText(Tip::UnitYear) + std::to_string(month) + tipText(Tip::UnitMonth) +
               std::to_string(day) + tipText(Tip::UnitDay);
    case TIME_FORM_SHORT:
        return ZrFormat("%d-%d %02d:%02d", month, day, local.tm_hour, local.tm_min);
    case TIME_FORM_FULL:
        return ZrFormat("%d-%d-%d %02d:%02d:%02d", year, month, day, local.tm_hour, local.tm_min, local.tm_sec);
    default:
        return tipText(Tip::Date, year, month, day);
    }
}

} // namespace pipwall
