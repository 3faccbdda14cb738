/*
 * Checks how amounts, durations and dates become display text and how an outlined label is built.
 * The first test fills the shared tips table and fixes the time zone before it calls a formatter,
 * since the expected strings depend on both. The second measures a label together with its child
 * copies.
 */
#include "Game/ScreenGameLayer/UI/common/FormattedText.h"
#include "Game/ScreenGameLayer/UI/common/MyFont.h"
#include "Game/data/GameStatic.h"

#include <gtest/gtest.h>

#include <ctime>

namespace pipwall {
namespace {

TEST(FormattedText, AmountsDurationsAndDates)
{
    GameStatic::shared()->tipsCfg.parse(R"({"64": "W", "98": "now @1", "99": "@1 min", "100": "@1 h", "101": "@1 d",
                                            "104": "@1/@2/@3", "267": "y", "56": "m", "57": "d"})");
    // In this POSIX notation "-8" means eight hours ahead of UTC, so 01:05:07 UTC reads 09:05:07.
    // tzset makes the C library take up the new zone.
    setenv("TZ", "CST-8", 1);
    tzset();
    const std::int64_t morning = 1770080707; // 2026-02-03 01:05:07 UTC

    // Tenths are cut off, not rounded: 10999 is 1.0999 units of ten thousand and gives "1W", while
    // 10000 itself is still written in full.
    const std::pair<std::string, std::string> cases[] = {
        {MyFont::addCommaToNumber(""), ""},
        {MyFont::addCommaToNumber("100"), "100"},
        {MyFont::addCommaToNumber("1234567"), "1,234,567"},
        {MyFont::addCommaToNumber("1234.5678"), "1,234.5678"},
        {ZrGetMoneyStr(10000), "10000"},
        {ZrGetMoneyStr(10999), "1W"},
        {ZrGetMoneyStr(99999999), "9999.9W"},
        {ZrStringFromSecondsPlainStyle(59), "now 0"},
        {ZrStringFromSecondsPlainStyle(3599), "59 min"},
        {ZrStringFromSecondsPlainStyle(3600), "1 h"},
        {ZrStringFromSecondsPlainStyle(86400), "1 d"},
        {ZrGetTimeStrWithTime(morning, TIME_FORM_DATE), "2026/2/3"},
        {ZrGetTimeStrWithTime(morning, TIME_FORM_DATE_WITH_UNITS), "2026y2m3d"},
        {ZrGetTimeStrWithTime(morning, TIME_FORM_SHORT), "2-3 09:05"},
        {ZrGetTimeStrWithTime(morning, TIME_FORM_FULL), "2026-2-3 09:05:07"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(MyFont, AnOutlineOfCopiesSurroundsTheTextFromBehind)
{
    constexpr Color RED{255, 0, 0};
    const Label* label = MyFont::textAddStroke("魔法", GAME_FONT, 40, COLOR_WHITE, 2, RED);
    Rect covered = label->getLocalBounds();
    for (const Node* copy : label->getChildren()) {
        EXPECT_TRUE(copy->getZOrder() < 0 && copy->getColor() == RED);
        covered = covered.unitedWith(copy->getBoundingBox());
    }
    // A stroke of 2 sticks out on both sides, so the union of all boxes is 2 + 2 = 4 larger than
    // the label.
    EXPECT_NEAR(covered.size.width, label->getWidth() + 4, 0.01);
    EXPECT_NEAR(covered.size.height, label->getHeight() + 4, 0.01);
}

} // namespace
} // namespace pipwall
