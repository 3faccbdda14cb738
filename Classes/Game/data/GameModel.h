#pragma once

#include "Game/data/GameEnums.h"
#include "Game/data/JsonTree.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace pipwall {

class ZrInputStream;

/// The client's copy of the player's state on the server. The login reply fills it, later replies change it and post
/// a message each, and the screens read it. Nothing of it is stored on the device. Engine thread only.
class GameModel {
public:
    static GameModel* shared();
    /// Drops the instance. The next `shared` starts empty.
    static void destroyShared();

    /// The player's single values by key ("user_gold", "user_ps", ...; see GameModelLogin.cpp). Keys that end in "Ts"
    /// hold seconds since the epoch, 0 when nothing is pending.
    JsonTree userData;
    /// By master id: "masterId", "masterIndex", "masterType" (element), "masterLevel", "masterEquips" (by slot).
    JsonTree masters;
    /// By element and talent id: "talentId", "talentIndex", "talentPoint".
    JsonTree talents;
    /// By item id: "itemId", "itemIndex", "itemCount".
    JsonTree items;
    /// By element: the level.
    JsonTree diceLevels;
    /// By slot and equipment id: "equipId", "equipIndex", "equipType", "equipQuality", "equipMasterId" (0: not worn).
    JsonTree equips;
    /// By type: "achieveType", "achieveProcess", "archiveToReward" (the number of tiers claimed).
    JsonTree achieves;
    /// A list of achievement types.
    JsonTree unlockedAchieves;
    /// In order of arrival: "mailId", "mailTitle", "mailMessage", "mailType", "mailDate", "mailStatus", "mailFrom" and
    /// "mailRewards" ([gold, diamonds, [{"itemIndex", "itemCount"}...], [equipment config id...]]).
    JsonTree mails;
    /// What the last reward gave: [gold, diamonds, [[item config id, count]...], [equipment config id...]].
    JsonTree lastRewards;

    JsonTree achieveEffects;
    JsonTree talentEffects;
    JsonTree diceShapes;
    JsonTree equipEffects;

    bool sevenDayRedPoint = false;
    bool basicAchieveRedPoint = false;
    bool functionalAchieveRedPoint = false;
    int unreadMailCount = 0;
    int masterLevelSum = 0;
    int totalAtkPower = 0;

    // Queries (GameModel.cpp)

    std::string getUserName() const { return userData["user_name"].asString(); }
    int getCurGold() const { return userData["user_gold"].asInt(); }
    int getCurDiamond() const { return userData["user_diamond"].asInt(); }
    bool enoughGold(int amount) const { return getCurGold() >= amount; }
    bool enoughDiamond(int amount) const { return getCurDiamond() >= amount; }

    // A progress is the id of the mode's first uncleared map, 0 while the mode is locked.
    int getNormalMapProgress() const { return userData["user_mapProgress"].asInt(); }
    int getHardMapProgress() const { return userData["user_hardMapProgress"].asInt(); }
    int getNightMareMapProgress() const { return userData["user_nightMareMapProgress"].asInt(); }
    /// The progress of the current map mode.
    int getMapProgress() const;
    int getUserBestWave() const { return userData["user_bestWave"].asInt(); }
    /// Whether the map may be swept in the current mode.
    bool isMapCanSwap(int mapId) const;
    int getBestWaveWithMapId(int mapId) const;
    /// Whether the talents are unlocked.
    bool isMofaUnlocked() const;

    int getMasterIndex(int masterId) const { return masters[masterId]["masterIndex"].asInt(); }
    int getMasterLevel(int masterId) const { return masters[masterId]["masterLevel"].asInt(); }
    int getMasterType(int masterId) const { return masters[masterId]["masterType"].asInt(); }
    int getMasterEquipIdBySlot(int masterId, int slot) const { return masters[masterId]["masterEquips"][slot].asInt(); }
    int getDiceLevel(int element) const { return diceLevels[element].asInt(); }
    JsonView getItemDataByIndex(int itemIndex) const;
    int getItemCntByIndex(int itemIndex) const { return getItemDataByIndex(itemIndex)["itemCount"].asInt(); }

    bool isRewardedSevenDay(int day) const { return userData["user_sevenDaysRewarded"].contains(day); }
    bool isCdKeyUsed(const std::string& code) const;
    bool isAchieveUnlocked(int type) const { return unlockedAchieves.contains(type); }
    bool achieveFinished(int type) const;
    /// Whether the current tier's goal is reached. Ask `achieveFinished` first.
    bool achieveCanReward(int type) const;

    void checkSevenDayHaveRedPoint();
    void checkBasicAchieveHaveRedPoint();
    void checkFunctionalAchieveHaveRedPoint();
    bool haveMailRedPoint() const { return unreadMailCount > 0; }
    bool haveSpecialBattleRedPoint() const;

    // Power and effects (GameModelEffects.cpp)

    void addTotalAtkPower(std::int64_t delta);
    /// 1 + 2 + ... + n.
    static int getSum(int n);
    void updateTalentEffect(int element, int talentIndex, int points);
    JsonView getTalentEffect(int element, int effectType) const { return talentEffects[element][effectType]; }
    void updateDiceShap(int element);
    /// The skeleton of the element's bullets.
    std::string getDiceShap(int element) const;
    void initAchieveEffect(int type, int tiersClaimed);
    int getAchieveEffect(int rewardType) const { return achieveEffects[rewardType].asInt(); }
    /// Rebuilds the equipment effects from what is worn; no reply does.
    void updateEquipEffect();
    int getEquipEffect(int element, int effectType) const { return equipEffects[effectType][element][0].asInt(); }
    int getEquipEffect(int effectType) const { return getRingEquipEffect(effectType, 0); }
    int getRingEquipEffect(int effectType, int index) const { return equipEffects[effectType][index].asInt(); }

    // Changes made on the device between replies: nothing is sent or posted (GameModelTimers.cpp)

    /// Adds all stamina that has fallen due.
    void updatePsInfoLocaly();
    /// Adds the one stamina point whose countdown has just ended.
    void updatePsSupplyLocaly();
    /// Adds all normal boxes that have fallen due.
    void checkNormalBoxResumeLocaly();
    /// Adds the one normal box whose countdown has just ended.
    void updateBoxSupplyLocaly();
    void setTutStepLocaly(int step) { userData.edit("user_tutStep") = step; }

    // Reply handlers. Each reads the body that follows the result code.

    // GameModelLogin.cpp
    void returnLoginData(ZrInputStream& body);
    void generateName(ZrInputStream& body);

    // GameModelGrowth.cpp
    void masterLevelUp(ZrInputStream& body);
    void diceLevelUp(ZrInputStream& body);
    void adjustTalentOk(ZrInputStream& body, bool isAdd);
    void talentPointsReward(ZrInputStream& body);
    void achieveReward(ZrInputStream& body);
    void updateAchieve(ZrInputStream& body);
    void achieveUnlocked(ZrInputStream& body);

    // GameModelEquipment.cpp
    /// Returns the piece's equipment config id.
    int parseOneEquip(ZrInputStream& body);
    void equipOneOk(ZrInputStream& body);
    void equipOffOneOk(ZrInputStream& body);
    void equipAutoPackOk(ZrInputStream& body);
    void equipAutoCombineOk(ZrInputStream& body);

    // GameModelRewards.cpp
    void getCommonReward(ZrInputStream& body);
    void normalBoxReward(ZrInputStream& body);
    void fullBox(ZrInputStream& body);
    void betterBoxReward(ZrInputStream& body);
    void betterBoxTenShotOk(ZrInputStream& body);
    void limitBoxRewardOk(ZrInputStream& body);
    void supplyGoldOk(ZrInputStream& body);
    void diamondToGold(ZrInputStream& body);
    void offlineRewardOK(ZrInputStream& body);
    void useCdKeyOk(ZrInputStream& body);
    void decodeSevenDayInfo(ZrInputStream& body);
    void sevenDaySignOk(ZrInputStream& body);

    // GameModelBattle.cpp
    void battleBeginOk(ZrInputStream& body);
    void fullPsOk(ZrInputStream& body);
    void battleSwapOk(ZrInputStream& body);
    void battleReviveOk(ZrInputStream& body);
    void battleEnd(ZrInputStream& body);
    void specialBattleBeginOk(ZrInputStream& body);
    void specialBattleRefreshOk(ZrInputStream& body);

    // GameModelMail.cpp
    void parseOneMail(ZrInputStream& body);
    void getOneNewMail(ZrInputStream& body);
    void readOneMailOk(ZrInputStream& body);
    void deleteOneMailOk(ZrInputStream& body);
    void deleteAllMailOk(ZrInputStream& body);
    void rewardAllMailOk(ZrInputStream& body);

private:
    int progressOfMode(int mode) const;
    bool isModeCleared(int mode) const;
    bool hasClaimableAchieve(JsonView rows) const;
    void addAchieveEffect(JsonView row, int tier);

    /// Reads one integer for each key into `userData`.
    void readUserData(ZrInputStream& body, std::initializer_list<const char*> keys);
    void readMapProgress(ZrInputStream& body);
    void readNormalBoxes(ZrInputStream& body);
    void readUsedCdKey(ZrInputStream& body);
    void readDiceLevels(ZrInputStream& body);
    void readMaster(ZrInputStream& body);
    void readTalents(ZrInputStream& body);
    void readTalent(ZrInputStream& body, int element);
    /// Returns the item config id.
    int readItem(ZrInputStream& body);
    void readItemCount(ZrInputStream& body);
    void readRewardItems(ZrInputStream& body);
    /// Returns the type.
    int readAchieve(ZrInputStream& body);
    void readLoginAchieves(ZrInputStream& body);

    JsonView equipRow(int slot, int equipId) const;
    // Both return the change of power, for the caller to announce. Taking off leaves the master's slot to the caller.
    std::int64_t putOn(int slot, int equipId, int masterId);
    std::int64_t takeOff(int slot, int equipId);

    void markMailsRead(const std::vector<int>& mailIds);
    void removeMails(const std::vector<int>& mailIds);
};

} // namespace pipwall
