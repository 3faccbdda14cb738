/*
 * Maintains the values derived from the player's state: total power, bullet skeletons and the
 * effect tables. The tables are updated in different ways: a talent effect is overwritten,
 * achievement effects accumulate tier by tier, and equipment effects are rebuilt from scratch.
 * updateDiceShap reads the talent tree, so new points must be stored there before it is called.
 */
#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

#include <algorithm>
#include <cstdint>

namespace pipwall {

// Takes a change, not a new total, and listeners receive that change as well. The 64-bit type lets
// callers sum several changes before the result is narrowed to int.
void GameModel::addTotalAtkPower(std::int64_t delta)
{
    if (delta == 0)
        return;
    totalAtkPower = saturated(totalAtkPower + delta);
    ZrMessageManager::shared()->postMessage(MSG_TOTAL_POWER_CHANGED, saturated(delta));
}

int GameModel::getSum(int n)
{
    // Negative input counts as 0. The product is formed in 64 bits because it exceeds an int from
    // n = 46341 on; for n = 4 it is 4 * 5 / 2 = 10.
    const std::int64_t last = std::max(n, 0);
    return saturated(last * (last + 1) / 2);
}

void GameModel::updateTalentEffect(int element, int talentIndex, int points)
{
    const JsonView row = GameStatic::shared()->talentCfg[talentIndex];
    talentEffects.edit(element, row["type"].asInt()) = row["effect"][points].value();
}

void GameModel::updateDiceShap(int element)
{
    // The shape follows the strongest single talent, not the sum: points of 2, 5 and 3 select
    // column 5.
    int mostPoints = 0;
    for (JsonView talent : talents[element])
        mostPoints = std::max(mostPoints, talent["talentPoint"].asInt());
    diceShapes.edit(element) = gameConfig("diceShap")[element][mostPoints].value();
}

// An element for which the table names no shape still has to shoot something.
std::string GameModel::getDiceShap(int element) const
{
    const JsonView shape = diceShapes[element];
    return shape.isNull() ? PLAIN_SHOT_SKELETON : shape.asString();
}

void GameModel::initAchieveEffect(int type, int tiersClaimed)
{
    const JsonView row = GameStatic::shared()->achievementCfg[type];
    if (row["rewardType"].asInt() == ACHIEVE_REWARD_DIAMOND)
        return;
    // The bound keeps a claimed count larger than the table from reading past its end. Two claims
    // on rewards 5, 10, 15 add 15.
    for (int tier = 0; tier < std::min(tiersClaimed, row["rewards"].size()); ++tier)
        addAchieveEffect(row, tier);
}

// Adds to what is there, so each tier may be passed only once after a reset.
void GameModel::addAchieveEffect(JsonView row, int tier)
{
    const int rewardType = row["rewardType"].asInt();
    achieveEffects.edit(rewardType) = std::int64_t{getAchieveEffect(rewardType)} + row["rewards"][tier].asInt();
}

void GameModel::updateEquipEffect()
{
    equipEffects.clear();
    for (int masterId : masters.ids()) {
        const int element = getMasterType(masterId);
        if (element < ELEMENT_FIRE)
            continue;
        for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
            const int equipId = getMasterEquipIdBySlot(masterId, slot);
            if (equipId <= 0)
                continue;
            const JsonView row = equipRow(slot, equipId);
            // Elements count from 1 and the config columns from 0, so element 3 reads column 2.
            const int type = row["effectType"][element - 1].asInt();
            // Attack and health are kept per element, so masters of different elements do not
            // overwrite each other. Other types have one entry, where a later piece of the same
            // type replaces the earlier one.
            const bool perElement = type == EQUIP_EFFECT_ATK || type == EQUIP_EFFECT_HP;
            Json::Value& effect = perElement ? equipEffects.edit(type, element) : equipEffects.edit(type);
            effect = row["effectValue"][element - 1].value();
        }
    }
}

} // namespace pipwall
