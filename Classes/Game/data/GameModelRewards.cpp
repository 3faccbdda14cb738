/*
 * Decodes reply bodies about rewards, boxes, currency and sign-ins into the player's data and
 * announces the changes. Each handler reads its fields in the order in which the body holds them,
 * so no read may be moved. Handlers that grant a reward pass the stream on to `getCommonReward`,
 * which starts `lastRewards` afresh and fills it with money, items and equipment. Their own
 * message follows last, when `userData`, `items` and `lastRewards` are complete.
 */
#include "Game/data/GameModel.h"

#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

void GameModel::getCommonReward(ZrInputStream& body)
{
    skipInt(body);
    // The amount gained only feeds `lastRewards`; the balance is read separately after it, not
    // worked out by adding.
    const int gold = body.readInt();
    readUserData(body, {"user_gold"});
    const int diamonds = body.readInt();
    readUserData(body, {"user_diamond"});
    // Replaces the whole list, so nothing of an earlier reward remains. A reply without items or
    // equipment leaves their slots to read as null.
    lastRewards = jsonList(gold, diamonds);
    if (gold > 0 || diamonds > 0)
        ZrMessageManager::shared()->postMessage(MSG_MONEY_CHANGED);

    readRewardItems(body);

    if (readList(body, [&] { lastRewards.edit()[REWARDS_EQUIPS].append(parseOneEquip(body)); }) > 0)
        ZrMessageManager::shared()->postMessage(MSG_NEW_EQUIP_GOT);
}

void GameModel::readRewardItems(ZrInputStream& body)
{
    bool gotBoxKey = false;
    const int stacks = readList(body, [&] {
        // Needs its own statement: the evaluation order of function arguments is unspecified, so
        // two reads inside `jsonList` could swap places. The integer after the item is the amount
        // gained, not the total held.
        const int itemIndex = readItem(body);
        lastRewards.edit()[REWARDS_ITEMS].append(jsonList(itemIndex, body.readInt()));
        gotBoxKey |= itemIndex == BOX_KEY_ITEM;
    });
    if (stacks > 0)
        ZrMessageManager::shared()->postMessage(MSG_ITEM_CHANGED);
    if (gotBoxKey)
        ZrMessageManager::shared()->postMessage(MSG_BOX_KEY_GOT);
}

int GameModel::readItem(ZrInputStream& body)
{
    skipInt(body);
    const int itemId = body.readInt();
    const int itemIndex = body.readInt();
    // Makes the row for a new id and overwrites a known one. The count is a total: a stack of 5
    // that arrives with 8 ends at 8, not 13.
    Json::Value& item = items.edit(itemId);
    item["itemId"] = itemId;
    item["itemIndex"] = itemIndex;
    item["itemCount"] = body.readInt();
    return itemIndex;
}

void GameModel::readItemCount(ZrInputStream& body)
{
    // Read beforehand because an assignment evaluates its right side first; an id read inline on
    // the left would receive the count.
    const int itemId = body.readInt();
    items.edit(itemId, "itemCount") = body.readInt();
}

void GameModel::readNormalBoxes(ZrInputStream& body)
{
    readUserData(body, {"normalBoxcnt", "normalBoxFreeLeft", "normalBoxSupplyLeft", "normalBoxSupplyTs"});
}

void GameModel::normalBoxReward(ZrInputStream& body)
{
    readNormalBoxes(body);
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_BOX_REWARD_OK, BOX_KIND_NORMAL);
}

void GameModel::fullBox(ZrInputStream& body)
{
    readUserData(body, {"normalBoxcnt", "normalBoxSupplyTs"});
    ZrMessageManager::shared()->postMessage(MSG_NORMAL_BOX_FULL);
}

void GameModel::betterBoxReward(ZrInputStream& body)
{
    readUserData(body, {"betterBoxFreeTs"});
    betterBoxTenShotOk(body); // from here on, one box and ten are answered alike
}

void GameModel::betterBoxTenShotOk(ZrInputStream& body)
{
    readItemCount(body);
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_BOX_REWARD_OK, BOX_KIND_BETTER);
}

void GameModel::limitBoxRewardOk(ZrInputStream& body)
{
    readUserData(body, {"limitBoxTs"});
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_LIMIT_BOX_REWARD_OK);
}

void GameModel::supplyGoldOk(ZrInputStream& body)
{
    readUserData(body, {"user_gold"});
    // Here the balance precedes the gain, the reverse of `getCommonReward`, and the list holds
    // gold alone.
    lastRewards = jsonList(body.readInt());
    readUserData(body, {"user_goldSupplyLeft"});
    ZrMessageManager::shared()->postMessage(MSG_SUPPLY_GOLD_OK);
    ZrMessageManager::shared()->postMessage(MSG_MONEY_CHANGED);
}

void GameModel::diamondToGold(ZrInputStream& body)
{
    readUserData(body, {"user_gold", "user_diamond"});
    ZrMessageManager::shared()->postMessage(MSG_GOLD_ADD, body.readInt());
}

void GameModel::offlineRewardOK(ZrInputStream& body)
{
    readUserData(body, {"user_offlineHours", "user_offlineMin"});
    getCommonReward(body);
}

void GameModel::readUsedCdKey(ZrInputStream& body)
{
    userData.edit("usedCdKeys").append(body.readUTF());
}

void GameModel::useCdKeyOk(ZrInputStream& body)
{
    readUsedCdKey(body);
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_USE_CDKEY_OK);
}

void GameModel::decodeSevenDayInfo(ZrInputStream& body)
{
    skipInt(body);
    readUserData(body, {"user_sevenDayIndex"});
    for (int day : readIntList(body))
        userData.edit("user_sevenDaysRewarded").append(day);
}

void GameModel::sevenDaySignOk(ZrInputStream& body)
{
    // Comes first in the body but is held back for the message at the end.
    const int signedDay = body.readInt();
    decodeSevenDayInfo(body);
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_SEVEN_DAY_SIGN_OK, signedDay);
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

} // namespace pipwall
