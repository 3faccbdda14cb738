#include "server/player/Timers.h"

#include "server/rules/Rules.h"

#include <algorithm>
#include <ctime>

namespace pipwall::server {

namespace {

constexpr Time SECONDS_PER_DAY = 24 * 60 * 60;

Time localSeconds(Time time)
{
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return time + local.tm_gmtoff;
}

/// Adds what has come due, but no more than `allowed`, and returns how many that were.
int refill(Stock& stock, const StockRules& rules, int allowed, Time now)
{
    if (stock.nextAt == 0)
        stock.nextAt = now + rules.interval;
    const int room = std::clamp(rules.capacity - stock.count, 0, allowed);
    int added = 0;
    for (; added < room && stock.nextAt <= now; ++added)
        stock.nextAt += rules.interval;
    stock.count += added;
    if (added == room)
        stock.nextAt = 0;
    return added;
}

void refillBoxes(Player& player, const Rules& rules, Time now)
{
    player.leftToday.boxRefills -= refill(player.boxes, rules.boxes, player.leftToday.boxRefills, now);
}

void startNewDay(Player& player, const Rules& rules, Time now)
{
    const Time midnight = now - localSeconds(now) % SECONDS_PER_DAY;
    refillBoxes(player, rules, midnight); // out of the old allowance
    player.leftToday = rules.daily;
    refillBoxes(player, rules, midnight); // restarts a timer that had run out of allowance

    const int today = localDay(now);
    player.signInDay = std::min<int>(player.signInDay + today - player.day, std::ssize(rules.signInRewards));
    player.day = today;
}

} // namespace

int localDay(Time time)
{
    return static_cast<int>(localSeconds(time) / SECONDS_PER_DAY);
}

void catchUp(Player& player, const Rules& rules, Time now)
{
    if (localDay(now) > player.day) // a clock that is set back renews nothing
        startNewDay(player, rules, now);
    refillBoxes(player, rules, now);
    refill(player.stamina, rules.stamina, rules.stamina.capacity, now);
}

} // namespace pipwall::server
