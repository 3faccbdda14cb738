/*
 * Checks the battle's timers on their own, with no battle around them. Each update() is one frame,
 * a twentieth of a second, and returns whether the timer still runs. The last test has callbacks
 * add timers to the very containers being updated.
 */
#include "Game/ScreenGameLayer/UI/battle/BattleTimer.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

using testing::ElementsAre;

TEST(BattleTimerTest, TicksEachIntervalAndEndsOneTickAfterItsLength)
{
    int now = 0;
    std::vector<int> ticks, ends;
    BattleTimer timer{.endFrame = 20,
                      .tickCallback = [&](int argument) { ticks.push_back(now * argument); },
                      .endCallback = [&] { ends.push_back(now); },
                      .interval = 0.5f,
                      .intArg = -1};
    // Counts before updating, so the first update is frame 1. An interval of 0.5 is ten frames,
    // which puts the ticks at 10 and 20, and the end follows at 21.
    do
        ++now;
    while (timer.update());
    EXPECT_THAT(ticks, ElementsAre(-10, -20));
    EXPECT_THAT(ends, ElementsAre(21));

    // Stopping a timer that has already ended must not run its end callback again.
    timer.stopTimer(true);
    EXPECT_FALSE(timer.update());
    EXPECT_EQ(ends.size(), 1u);
}

TEST(BattleTimerTest, OneThatStopsItselfEndsOnce)
{
    int ends = 0;
    BattleTimer timer{.endFrame = BattleTimer::ENDLESS, .endCallback = [&] { ++ends; }, .interval = 0.05f};
    // Set after construction because the callback refers to the timer itself. At 0.05 seconds it
    // runs on the first update.
    timer.tickCallback = [&] { timer.stopTimer(true); };
    EXPECT_FALSE(timer.update());
    EXPECT_EQ(ends, 1);
}

TEST(BattleTimerTest, CallbacksMayAddToTheTimersBeingWalked)
{
    TimerList list;
    TimerMap map;
    int ended = 0;
    const auto addMany = [&] {
        for (int key = 1; key <= 100; ++key) {
            const BattleTimer timer{.endFrame = 1, .endCallback = [&] { ++ended; }};
            list.add(timer);
            map.start(key, timer);
        }
    };
    // addMany runs twice, from the list and from the map: 2 * 100 timers in the list, but 100 in
    // the map, whose keys repeat.
    list.add({.endFrame = 1, .endCallback = addMany});
    map.start(0, {.endFrame = 1, .endCallback = addMany});
    map.finish(777); // never made
    for (int tick = 0; tick < 5; ++tick) {
        list.update();
        map.update();
    }
    EXPECT_EQ(ended, 300); // a key has one timer, however often it is started
}

} // namespace
} // namespace pipwall
