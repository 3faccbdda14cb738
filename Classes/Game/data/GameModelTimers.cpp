#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "framework/core/ZrTime.h"

#include <algorithm>

namespace pipwall {
namespace {

std::int64_t psInterval()
{
    return std::max(gameConfig("psRecoveryInterval").asInt(), 1);
}

std::int64_t normalBoxInterval()
{
    return std::max(gameConfig("normalBoxSupplyCD").asInt(), 1);
}

/// How many of the times `first`, `first + interval` and so on have come.
std::int64_t countDue(std::int64_t first, std::int64_t interval)
{
    const std::int64_t now = getCurrentSecTime();
    return now < first ? 0 : (now - first) / interval + 1;
}

} // namespace

void GameModel::updatePsInfoLocaly()
{
    const int next = userData["user_psSupplyTs"].asInt();
    if (const std::int64_t count = std::min(countDue(next, psInterval()), missingPs()); count > 0)
        addPs(count, next + count * psInterval());
}

void GameModel::updatePsSupplyLocaly()
{
    addPs(1, getCurrentSecTime() + psInterval());
}

void GameModel::checkNormalBoxResumeLocaly()
{
    const int next = userData["normalBoxSupplyTs"].asInt();
    if (const std::int64_t count = std::min(countDue(next, normalBoxInterval()), awaitedNormalBoxes()); count > 0)
        addNormalBoxes(count, next + count * normalBoxInterval());
}

void GameModel::updateBoxSupplyLocaly()
{
    addNormalBoxes(1, getCurrentSecTime() + normalBoxInterval());
}

std::int64_t GameModel::missingPs() const
{
    return std::int64_t{gameConfig("psMax").asInt()} - userData["user_ps"].asInt();
}

std::int64_t GameModel::awaitedNormalBoxes() const
{
    const std::int64_t room = std::int64_t{gameConfig("normalBoxMaxCnt").asInt()} - userData["normalBoxcnt"].asInt();
    return std::min<std::int64_t>(room, userData["normalBoxSupplyLeft"].asInt());
}

void GameModel::addPs(std::int64_t count, std::int64_t nextTime)
{
    userData.edit("user_ps") = userData["user_ps"].asInt() + count;
    userData.edit("user_psSupplyTs") = missingPs() > 0 ? nextTime : 0;
}

void GameModel::addNormalBoxes(std::int64_t count, std::int64_t nextTime)
{
    userData.edit("normalBoxcnt") = userData["normalBoxcnt"].asInt() + count;
    userData.edit("normalBoxSupplyLeft") = userData["normalBoxSupplyLeft"].asInt() - count;
    userData.edit("normalBoxSupplyTs") = awaitedNormalBoxes() > 0 ? nextTime : 0;
}

} // namespace pipwall
