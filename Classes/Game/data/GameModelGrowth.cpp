/*
 * Applies the replies that raise masters, dice, talents and achievements. Handlers read the values
 * in stream order, store the new absolute level, points or tier count, and then refresh what
 * depends on it. Power is reported as a difference, which has to match the way the login readers
 * sum it up. readAchieve and achieveUnlocked also serve the login reply.
 */
#include "Game/data/GameModel.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/data/AtkPower.h"
#include "Game/data/GameStatic.h"
#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {
namespace {

// The message carries no count, so the new balance must be in userData before this is called.
void announceTalentPoints(int gained)
{
    showToast(Tip::TalentPointsGained, gained);
    ZrMessageManager::shared()->postMessage(MSG_TALENT_POINTS_CHANGED);
}

} // namespace

void GameModel::masterLevelUp(ZrInputStream& body)
{
    readUserData(body, {"user_gold"});
    readItemCount(body);
    const int masterId = body.readInt();
    const int level = body.readInt();

    masters.edit(masterId, "masterLevel") = level;
    // Counts one level per reply, as does the power below.
    masterLevelSum = saturated(std::int64_t{masterLevelSum} + 1);
    ZrMessageManager::shared()->postMessage(MSG_MASTER_LEVEL_UP, masterId);
    // The total holds 1 + 2 + ... + level for each master, so a step adds just the new level: from
    // 4 to 5 the sum goes from 10 to 15, a change of 5.
    addTotalAtkPower(level * POWER_PER_LEVEL);
}

void GameModel::diceLevelUp(ZrInputStream& body)
{
    readUserData(body, {"user_gold"});
    const int element = body.readInt();
    const int level = body.readInt();
    // Here the item count follows the level, whereas masterLevelUp finds it before the master's
    // id.
    readItemCount(body);

    diceLevels.edit(element) = level;
    ZrMessageManager::shared()->postMessage(MSG_DICE_LEVEL_UP, element);
    addTotalAtkPower(level * POWER_PER_LEVEL);
}

// The reply gives the resulting points but not the direction, so the caller has to say whether a
// point was added or taken back.
void GameModel::adjustTalentOk(ZrInputStream& body, bool isAdd)
{
    readUserData(body, {"talentPoints"});
    const int element = body.readInt();
    const int talentId = body.readInt();
    const int points = body.readInt();

    talents.edit(element, talentId, "talentPoint") = points;
    // The reply names the talent only by id; its config index comes from the row stored at login.
    updateTalentEffect(element, talents[element][talentId]["talentIndex"].asInt(), points);
    updateDiceShap(element);
    ZrMessageManager::shared()->postMessage(MSG_TALENT_ADJUSTED, talentId);
    addTotalAtkPower(isAdd ? POWER_PER_TALENT_POINT : -POWER_PER_TALENT_POINT);
}

void GameModel::talentPointsReward(ZrInputStream& body)
{
    readUserData(body, {"talentPoints"});
    announceTalentPoints(body.readInt());
}

void GameModel::achieveReward(ZrInputStream& body)
{
    const int type = body.readInt();
    const int tiersClaimed = body.readInt();
    achieves.edit(type, "archiveToReward") = tiersClaimed;

    const JsonView row = GameStatic::shared()->achievementCfg[type];
    // What follows in the body depends on the reward type, which is not sent but looked up in the
    // config. A branch that reads too much or too little would misread the rest.
    switch (row["rewardType"].asInt()) {
    case ACHIEVE_REWARD_DIAMOND:
        readUserData(body, {"user_diamond"});
        ZrMessageManager::shared()->postMessage(MSG_DIAMOND_ADD, body.readInt());
        break;
    case ACHIEVE_REWARD_TALENT_POINT:
        readUserData(body, {"talentPoints"});
        announceTalentPoints(1);
        break;
    default:
        // Earlier tiers are already in the sum, so only the newest is added; a count of 3 means
        // tier index 2.
        if (tiersClaimed > 0)
            addAchieveEffect(row, tiersClaimed - 1);
        showToast(Tip::AchieveEffectGained);
    }
    ZrMessageManager::shared()->postMessage(MSG_ACHIEVE_REWARD_OK, type);
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

void GameModel::updateAchieve(ZrInputStream& body)
{
    readList(body, [&] { readAchieve(body); });
    // The flags wait for the whole list, since each check looks at many achievements at once.
    checkBasicAchieveHaveRedPoint();
    checkFunctionalAchieveHaveRedPoint();
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

// Appends without looking for duplicates, which do not disturb the membership test in
// isAchieveUnlocked.
void GameModel::achieveUnlocked(ZrInputStream& body)
{
    for (int type : readIntList(body))
        unlockedAchieves.edit().append(type);
}

int GameModel::readAchieve(ZrInputStream& body)
{
    skipInt(body);
    const int type = body.readInt();
    Json::Value& achieve = achieves.edit(type);
    achieve["achieveType"] = type;
    achieve["achieveProcess"] = body.readInt();
    achieve["archiveToReward"] = body.readInt();
    return type;
}

} // namespace pipwall
