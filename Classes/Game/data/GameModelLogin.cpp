/*
 * Rebuilds the whole model from the login reply and holds the readers for its parts.
 * returnLoginData walks the body strictly in order, handing it from reader to reader, so a reader
 * that takes one value too many or too few spoils all that follow. Total power grows from zero on
 * the way, as the achievement bonus, dice, masters, talents and worn pieces each add their share.
 * The red points come last because they are computed from the filled trees.
 */
#include "Game/data/GameModel.h"

#include "Game/data/AtkPower.h"
#include "Game/data/GameStatic.h"
#include "Game/data/ReplyReading.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

// Starts from an empty model because many readers append or add: without the reset, a second login
// would double the mails, the unread count, the level sum, the achievement effects and the power.
void GameModel::returnLoginData(ZrInputStream& body)
{
    *this = GameModel();

    userData.edit("user_name") = body.readUTF();
    readUserData(body, {"user_gold", "user_diamond", "user_photo", "user_tutStep", "user_createTime"});
    readMapProgress(body);
    readUserData(body, {"user_ps", "user_psSupplyTs", "user_psSupplyTimesLeft"});
    readUserData(body, {"user_goldBattleChallengeLeft", "user_goldBattleRefreshLeft", "user_goldSupplyLeft"});
    // Not sooner: whether the tutorial pauses depends on the map progress.
    TutorialManager::shared()->setTutStep(userData["user_tutStep"].asInt());

    readDiceLevels(body);
    readNormalBoxes(body);
    readUserData(body, {"betterBoxFreeTs"});
    decodeSevenDayInfo(body);
    readList(body, [&] { readUsedCdKey(body); });
    readUserData(body, {"talentPoints", "powerArchieveGot", "limitBoxTs"});
    addTotalAtkPower(userData["powerArchieveGot"].asInt() * POWER_PER_ACHIEVE_BONUS);

    readList(body, [&] { readMaster(body); });
    readTalents(body);
    readList(body, [&] { readItem(body); });
    readList(body, [&] { parseOneEquip(body); });
    readLoginAchieves(body);
    readList(body, [&] { parseOneMail(body); });

    checkSevenDayHaveRedPoint();
    checkBasicAchieveHaveRedPoint();
    checkFunctionalAchieveHaveRedPoint();
    ZrPlatform::shared()->recordEvent("event_login");
}

void GameModel::generateName(ZrInputStream& body)
{
    userData.edit("user_name") = body.readUTF();
    readUserData(body, {"user_tutStep"});
    ZrMessageManager::shared()->postMessage(MSG_NAME_GENERATED);
}

// Keys are filled in the order given, one integer each, so text such as the name has to be read
// separately.
void GameModel::readUserData(ZrInputStream& body, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        userData.edit(key) = body.readInt();
}

void GameModel::readDiceLevels(ZrInputStream& body)
{
    // Summed over the elements so that power is announced once. Levels 3 and 2 contribute 6 + 3 =
    // 9 times POWER_PER_LEVEL.
    std::int64_t levelSums = 0;
    for (int element : ELEMENTS) {
        diceLevels.edit(element) = body.readInt();
        levelSums += getSum(getDiceLevel(element));
    }
    addTotalAtkPower(levelSums * POWER_PER_LEVEL);
}

void GameModel::readMaster(ZrInputStream& body)
{
    skipInt(body);
    const int masterId = body.readInt();
    const int masterIndex = body.readInt();
    const int level = body.readInt();

    Json::Value& master = masters.edit(masterId);
    master["masterId"] = masterId;
    master["masterIndex"] = masterIndex;
    // The element is not part of the reply; it follows from the master's config row.
    master["masterType"] = GameStatic::shared()->getMagicianCfg(masterIndex)["elementType"].asInt();
    master["masterLevel"] = level;
    // This sum holds plain levels, while the power below counts every level passed on the way:
    // level 4 adds 4 here and 1 + 2 + 3 + 4 = 10 units there.
    masterLevelSum = saturated(std::int64_t{masterLevelSum} + level);
    addTotalAtkPower(getSum(level) * POWER_PER_LEVEL);
}

void GameModel::readTalents(ZrInputStream& body)
{
    diceShapes.edit(ELEMENT_NONE) = PLAIN_SHOT_SKELETON;
    skipInt(body);
    // The entries do not name their element; it is known only from the position of the list, so
    // the order of ELEMENTS is part of the format.
    for (int element : ELEMENTS) {
        readList(body, [&] { readTalent(body, element); });
        // Needs the element's full list, since the shape depends on its highest talent.
        updateDiceShap(element);
    }
}

void GameModel::readTalent(ZrInputStream& body, int element)
{
    skipInt(body);
    const int talentId = body.readInt();
    const int talentIndex = body.readInt();
    const int points = body.readInt();

    Json::Value& talent = talents.edit(element, talentId);
    talent["talentId"] = talentId;
    talent["talentIndex"] = talentIndex;
    talent["talentPoint"] = points;
    updateTalentEffect(element, talentIndex, points);
    // Uses the same unit per point as adjustTalentOk, so later single steps keep the total
    // consistent.
    addTotalAtkPower(points * POWER_PER_TALENT_POINT);
}

void GameModel::readLoginAchieves(ZrInputStream& body)
{
    skipInt(body);
    readList(body, [&] {
        const int type = readAchieve(body);
        // Only the count of claimed tiers is sent, so their combined effect is added up again from
        // the config.
        initAchieveEffect(type, achieves[type]["archiveToReward"].asInt());
    });
    achieveUnlocked(body);
}

} // namespace pipwall
