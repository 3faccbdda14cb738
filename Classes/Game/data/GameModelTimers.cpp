#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "framework/core/ZrTime.h"

#include <algorithm>

namespace pipwall {
namespace {

/// The keys of a stock that grows by one at a time, on a fixed beat, up to its capacity.
struct Stock {
    const char* count;
    const char* nextTime; ///< 0 while nothing is due
    const char* interval; ///< in the constants table
    const char* capacity; ///< in the constants table
    const char* left;     ///< the additions that remain, where they are counted
};

constexpr Stock STAMINA{"user_ps", "user_psSupplyTs", "psRecoveryInterval", "psMax", nullptr};
constexpr Stock NORMAL_BOXES{"normalBoxcnt", "normalBoxSupplyTs", "normalBoxSupplyCD", "normalBoxMaxCnt",
                             "normalBoxSupplyLeft"};

std::int64_t intervalOf(const Stock& stock)
{
    return std::max(gameConfig(stock.interval).asInt(), 1);
}

/// How many more the stock may receive.
std::int64_t awaited(const JsonTree& data, const Stock& stock)
{
    const std::int64_t room = std::int64_t{gameConfig(stock.capacity).asInt()} - data[stock.count].asInt();
    return stock.left ? std::min<std::int64_t>(room, data[stock.left].asInt()) : room;
}

// The one after them is due at `nextTime`, if there is room for it.
void add(JsonTree& data, const Stock& stock, std::int64_t count, std::int64_t nextTime)
{
    data.edit(stock.count) = data[stock.count].asInt() + count;
    if (stock.left)
        data.edit(stock.left) = data[stock.left].asInt() - count;
    data.edit(stock.nextTime) = awaited(data, stock) > 0 ? nextTime : 0;
}

/// Adds all that the times `first`, `first + interval` and so on have brought.
void catchUp(JsonTree& data, const Stock& stock)
{
    const std::int64_t first = data[stock.nextTime].asInt();
    const std::int64_t now = getCurrentSecTime();
    const std::int64_t interval = intervalOf(stock);
    const std::int64_t due = now < first ? 0 : (now - first) / interval + 1;
    if (const std::int64_t count = std::min(due, awaited(data, stock)); count > 0)
        add(data, stock, count, first + count * interval);
}

void addOne(JsonTree& data, const Stock& stock)
{
    add(data, stock, 1, getCurrentSecTime() + intervalOf(stock));
}

} // namespace

void GameModel::updatePsInfoLocaly()
{
    catchUp(userData, STAMINA);
}

void GameModel::updatePsSupplyLocaly()
{
    addOne(userData, STAMINA);
}

void GameModel::checkNormalBoxResumeLocaly()
{
    catchUp(userData, NORMAL_BOXES);
}

void GameModel::updateBoxSupplyLocaly()
{
    addOne(userData, NORMAL_BOXES);
}

} // namespace pipwall
