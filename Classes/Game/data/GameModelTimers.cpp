#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "framework/core/ZrTime.h"

namespace pipwall {

void GameModel::updatePsInfoLocaly()
{
    const std::int64_t now = getCurrentSecTime();
    while (!isPsFull() && now >= userData["user_psSupplyTs"].asInt())
        addPs(userData["user_psSupplyTs"].asInt());
}

void GameModel::updatePsSupplyLocaly()
{
    addPs(getCurrentSecTime());
}

void GameModel::checkNormalBoxResumeLocaly()
{
    const std::int64_t now = getCurrentSecTime();
    while (awaitsNormalBox() && now >= userData["normalBoxSupplyTs"].asInt())
        addNormalBox(userData["normalBoxSupplyTs"].asInt());
}

void GameModel::updateBoxSupplyLocaly()
{
    addNormalBox(getCurrentSecTime());
}

bool GameModel::isPsFull() const
{
    return userData["user_ps"].asInt() >= gameConfig("psMax").asInt();
}

bool GameModel::awaitsNormalBox() const
{
    return userData["normalBoxcnt"].asInt() < gameConfig("normalBoxMaxCnt").asInt() &&
           userData["normalBoxSupplyLeft"].asInt() > 0;
}

void GameModel::addPs(std::int64_t arrivalTime)
{
    userData.edit("user_ps") = userData["user_ps"].asInt() + 1;
    userData.edit("user_psSupplyTs") = isPsFull() ? 0 : arrivalTime + gameConfig("psRecoveryInterval").asInt();
}

void GameModel::addNormalBox(std::int64_t arrivalTime)
{
    userData.edit("normalBoxcnt") = userData["normalBoxcnt"].asInt() + 1;
    userData.edit("normalBoxSupplyLeft") = userData["normalBoxSupplyLeft"].asInt() - 1;
    userData.edit("normalBoxSupplyTs") = awaitsNormalBox() ? arrivalTime + gameConfig("normalBoxSupplyCD").asInt() : 0;
}

} // namespace pipwall
