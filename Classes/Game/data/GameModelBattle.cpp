/*
 * Applies the replies about battles, stamina and map progress to the model. The stream carries
 * bare values without names, so the order of the keys in each handler is the reply's format and
 * must not be rearranged. Handlers store everything first and post their message last, so that
 * listeners read the new state; battleEnd posts none of its own.
 */
#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

void GameModel::battleBeginOk(ZrInputStream& body)
{
    readUserData(body, {"user_ps", "user_psSupplyTs"});
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_BEGIN_OK);
}

void GameModel::fullPsOk(ZrInputStream& body)
{
    readUserData(body, {"user_ps", "user_psSupplyTs", "user_psSupplyTimesLeft"});
    ZrMessageManager::shared()->postMessage(MSG_FULL_PS_OK);
}

void GameModel::battleSwapOk(ZrInputStream& body)
{
    readUserData(body, {"user_ps", "user_psSupplyTs"});
    // The reward follows the stamina values in the same body, so it can be read only after them.
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_SWAP_OK);
}

void GameModel::battleReviveOk(ZrInputStream& body)
{
    readUserData(body, {"user_diamond"});
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_REVIVE_OK);
}

void GameModel::battleEnd(ZrInputStream& body)
{
    readUserData(body, {"user_gold", "user_diamond"});
    readMapProgress(body);
    // Each entry has to be consumed to its end, or the next one would be read from the wrong
    // position.
    readList(body, [&] {
        readItem(body);
        skipInt(body); // the count gained, which the result popup knows already
    });
}

// The login reply holds the same four integers, so a change here alters how both replies are read.
void GameModel::readMapProgress(ZrInputStream& body)
{
    readUserData(body, {"user_mapProgress", "user_bestWave", "user_hardMapProgress", "user_nightMareMapProgress"});
}

void GameModel::specialBattleBeginOk(ZrInputStream& body)
{
    // The mode is set before the message goes out, so listeners already find it in GameStatic.
    GameStatic::shared()->setSpecialBattleMode(body.readInt());
    readUserData(body, {"user_goldBattleChallengeLeft"});
    ZrMessageManager::shared()->postMessage(MSG_SPECIAL_BATTLE_BEGIN_OK);
}

void GameModel::specialBattleRefreshOk(ZrInputStream& body)
{
    // The id is not kept in the model; it reaches listeners only as the message's argument.
    const int battleId = body.readInt();
    readUserData(body, {"user_goldBattleChallengeLeft", "user_goldBattleRefreshLeft"});
    ZrMessageManager::shared()->postMessage(MSG_SPECIAL_BATTLE_REFRESH_OK, battleId);
}

} // namespace pipwall
