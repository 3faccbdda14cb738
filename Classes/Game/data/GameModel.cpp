/*
 * Answers questions about the player by combining the reply-filled trees with the configuration
 * tables in GameStatic, and owns the one shared instance. The map queries go through
 * progressOfMode, where a mode counts as cleared once the next one has progress. The achievement
 * queries meet in hasClaimableAchieve, which feeds two of the red point flags. Those flags are
 * snapshots: they change when a check method runs, not when the trees do.
 */
#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"

#include <algorithm>
#include <memory>

namespace pipwall {
namespace {

// The login handler resets the object in place, so pointers from shared survive a new login and
// dangle only after destroyShared.
std::unique_ptr<GameModel> sharedModel;

bool isMapMode(int mode)
{
    return mode >= MAP_MODE_NORMAL && mode <= MAP_MODE_NIGHTMARE;
}

} // namespace

GameModel* GameModel::shared()
{
    if (!sharedModel)
        sharedModel = std::make_unique<GameModel>();
    return sharedModel.get();
}

void GameModel::destroyShared()
{
    sharedModel.reset();
}

int GameModel::progressOfMode(int mode) const
{
    switch (mode) {
    case MAP_MODE_NORMAL:
        return getNormalMapProgress();
    case MAP_MODE_HARD:
        return getHardMapProgress();
    case MAP_MODE_NIGHTMARE:
        return getNightMareMapProgress();
    // isModeCleared asks for mode + 1, so the query for nightmare lands here and nightmare never
    // counts as cleared.
    default:
        return 0;
    }
}

// A mode's progress stops at its last map; only the opening of the next mode shows that this map was cleared too.
bool GameModel::isModeCleared(int mode) const
{
    return isMapMode(mode) && progressOfMode(mode + 1) > 0;
}

int GameModel::getMapProgress() const
{
    return progressOfMode(GameStatic::shared()->getCurrentMapMode());
}

bool GameModel::isMapCanSwap(int mapId) const
{
    const int mode = GameStatic::shared()->getCurrentMapMode();
    // The comparison is strict because the map at the progress is itself uncleared. With progress
    // 5 and the next mode locked, maps 1 to 4 pass and 5 does not; once the next mode opens, 5
    // passes too.
    return isModeCleared(mode) || (isMapMode(mode) && mapId < progressOfMode(mode));
}

// With progress 5 in an uncleared mode, map 6 gives 1, map 5 gives the stored best wave and map 3
// gives its full number of waves.
int GameModel::getBestWaveWithMapId(int mapId) const
{
    const int mode = GameStatic::shared()->getCurrentMapMode();
    const int progress = progressOfMode(mode);
    if (!isMapMode(mode) || mapId > progress)
        return 1;
    if (mapId == progress && !isModeCleared(mode))
        return getUserBestWave();
    return GameStatic::shared()->getMapWaveCfg(mapId).size();
}

bool GameModel::isMofaUnlocked() const
{
    return getNormalMapProgress() >= gameConfig("tut45UnlockCondition").asInt();
}

// The tree is keyed by item id, not by config index, hence the scan. The first match wins, and a
// miss gives an empty view.
JsonView GameModel::getItemDataByIndex(int itemIndex) const
{
    for (JsonView item : items) {
        if (item["itemIndex"].asInt() == itemIndex)
            return item;
    }
    return {};
}

bool GameModel::isCdKeyUsed(const std::string& code) const
{
    return std::ranges::any_of(userData["usedCdKeys"], [&](JsonView used) { return used.asString() == code; });
}

bool GameModel::achieveFinished(int type) const
{
    return achieves[type]["archiveToReward"].asInt() >= GameStatic::shared()->achievementCfg[type]["rewards"].size();
}

bool GameModel::achieveCanReward(int type) const
{
    // The number of claimed tiers doubles as the zero-based index of the next one: after 2 claims
    // the goal is goals[2]. With all tiers claimed that index is past the end, so
    // hasClaimableAchieve tests achieveFinished first.
    const JsonView goals = GameStatic::shared()->achievementCfg[type]["goals"];
    return achieves[type]["achieveProcess"].asInt() >= goals[achieves[type]["archiveToReward"].asInt()].asInt();
}

bool GameModel::hasClaimableAchieve(JsonView rows) const
{
    return std::ranges::any_of(rows, [this](JsonView row) {
        const int type = row["type"].asInt();
        const bool unlocked = row["unlockType"].asInt() == 0 || isAchieveUnlocked(type);
        return unlocked && !achieves[type].isNull() && !achieveFinished(type) && achieveCanReward(type);
    });
}

void GameModel::checkSevenDayHaveRedPoint()
{
    // The cap keeps the loop within the sign-in days. At index 3 with days 1 and 2 rewarded, day 3
    // raises the flag; at index 0 the loop does not run and the flag stays false.
    const int lastDay = std::min(userData["user_sevenDayIndex"].asInt(), SIGN_IN_DAY_COUNT);
    sevenDayRedPoint = false;
    for (int day = 1; day <= lastDay; ++day)
        sevenDayRedPoint |= !isRewardedSevenDay(day);
}

void GameModel::checkBasicAchieveHaveRedPoint()
{
    basicAchieveRedPoint = hasClaimableAchieve(GameStatic::shared()->basicAchieveCfg);
}

void GameModel::checkFunctionalAchieveHaveRedPoint()
{
    functionalAchieveRedPoint = hasClaimableAchieve(GameStatic::shared()->functionalAchieveCfg);
}

bool GameModel::haveSpecialBattleRedPoint() const
{
    return userData["user_goldBattleChallengeLeft"].asInt() > 0 || userData["user_goldBattleRefreshLeft"].asInt() > 0;
}

} // namespace pipwall
