/*
 * Fills one Rules object from the shared JSON tables, then answers lookups on it. The order in
 * `load` matters: the stage loader sums bonuses from the achievements, and the service loader
 * checks its gifts and drops against the items and equipment, so those tables are read first. A
 * value that is missing or out of range throws from Table and ends the load, so no half-filled
 * Rules is returned. The lookups turn a mode and a map id into one running stage number and back,
 * using the map range that the stage loader sets.
 */
#include "server/rules/Rules.h"

#include "server/rules/Loaders.h"

#include <algorithm>
#include <stdexcept>

namespace pipwall::server {

namespace {

/// Reads [kind, amount, -] for money, [kind, item, count] or [kind, piece, -].
Reward readSignInReward(const Table& row)
{
    const Drop drop{.kind = static_cast<RewardKind>(row[0].number(1, static_cast<int>(RewardKind::Equip)))};
    const int value = row[1].number();
    if (drop.kind == RewardKind::Item)
        return drop.rewardOf(value, row[2].number());
    return drop.kind == RewardKind::Equip ? drop.rewardOf(value, 1) : drop.rewardOf(0, value);
}

void readConstants(Rules& rules, const Table& config)
{
    rules.stamina = {config["psMax"].number(), config["psRecoveryInterval"].number(1)};
    rules.boxes = {config["normalBoxMaxCnt"].number(), config["normalBoxSupplyCD"].number(1)};
    // The pairs hold references, so the loop below writes straight into `rules`. A new plain
    // number needs just one more pair; values below 0 are refused by the default range of
    // `number`.
    const std::pair<int&, const char*> numbers[] = {
        {rules.daily.staminaRefills, "psSupplyLimit"}, {rules.daily.goldBattles, "goldBattleChallengeLimit"},
        {rules.daily.goldSupplies, "goldSupplyLimit"}, {rules.battleStamina, "psBattleCost"},
        {rules.normalBoxGold, "normalBoxCost"},        {rules.betterBoxDiamonds, "betterBoxCost"},
        {rules.goldSupply, "goldSupplyBase"},          {rules.reviveDiamonds, "reviveCost"},
        {rules.maxRevives, "reviveTimesMax"},          {rules.offlineMultiplier, "offlineRewardTimes"},
        {rules.battleMultiplier, "battleRewardTimes"}, {rules.minNameLength, "minNameLength"},
        {rules.maxNameLength, "maxNameLength"},        {rules.talentMax, "talentMax"},
    };
    for (const auto& [field, key] : numbers)
        field = config[key].number();
    // A sign-in reward can be equipment, and multiplying a reward repeats its pieces, hence the
    // same cap as for pieces in a drop.
    rules.signInMultiplier = config["rewardTimesValue"].number(1, MAX_PIECES_AT_ONCE);
    for (const Table& offer : config["diamondsConvertGold"].elements())
        rules.exchanges.push_back({offer[0].number(), offer[1].number()});
    for (const Table& day : config["sevenDaysRewards"].elements())
        rules.signInRewards.push_back(readSignInReward(day));
}

std::vector<LevelCost> readLevelCosts(const Table& table)
{
    std::vector<LevelCost> costs;
    for (const Table& row : table.elements())
        costs.push_back({row[0].number(), row[1].number()});
    // Row 0 stands for no real level, so two rows are the least that allow a step: row 1 is the
    // cost from level 1 to 2.
    table.check(costs.size() > 1, "a list that reaches beyond level 1");
    return costs;
}

void readElements(Rules& rules, const Table& mages, const Table& talents, const Table& diceItems)
{
    // Mages go first, because each assignment replaces the whole entry with an empty talent list
    // and would wipe talents added before it.
    for (const auto& [index, mage] : mages.rows()) {
        const int number = mage["elementType"].number(1, ELEMENT_COUNT);
        rules.elements[number] = {
            index, mage["lvUpItemIndex"].number(), diceItems[std::to_string(number)].number(), {}};
    }
    // The numbers are limited to 1 to ELEMENT_COUNT, so a full count proves that none is absent.
    // Two mages of one element share an entry and leave the count short.
    mages.check(rules.elements.size() == ELEMENT_COUNT, "a table with a mage of every element");
    for (const auto& [index, talent] : talents.rows())
        rules.elements[talent["element"].number(1, ELEMENT_COUNT)].talents.push_back(index);
}

AchievementRules readAchievement(const Table& row)
{
    AchievementRules achievement{row["goals"].numbers(), row["rewards"].numbers(), row["rewardType"].number(), {}};
    // Tiers index both lists, so a reward without a goal could never be matched to one. Surplus
    // goals are accepted.
    row.check(achievement.goals.size() >= achievement.rewards.size(), "a row with a goal for every reward");
    if (row["unlockType"].number(0, 1) != 0)
        achievement.mapsToUnlock = row["unlockGoals"][0].number();
    return achievement;
}

} // namespace

Rules Rules::load(const std::string& assetsFolder)
{
    const std::string shared = assetsFolder + "/json/";
    const auto table = [&](const char* name) { return Table::load(shared + name); };
    const Table config = table("config.json");

    Rules rules;
    readConstants(rules, config);
    readElements(rules, table("magician.json"), table("talent.json"), config["diceLvUpItems"]);
    rules.mageCosts = readLevelCosts(table("magicianExp.json"));
    rules.diceCosts = readLevelCosts(table("diceExp.json"));
    for (const auto& [id, row] : table("item.json").rows())
        rules.items.insert(id);
    for (const auto& [index, row] : table("equipment.json").rows())
        rules.equips[index] = {row["type"].number(1, SLOT_COUNT), row["quality"].number(1, BEST_QUALITY)};
    for (const auto& [type, row] : table("achievement.json").rows())
        rules.achievements[type] = readAchievement(row);
    loadStages(rules, shared, config);
    loadService(rules, assetsFolder + "/server/");
    return rules;
}

// The map is walked in ascending order, so the lowest config id wins when several pieces share a
// slot and quality.
int Rules::equipIndex(EquipKind kind) const
{
    for (const auto& [index, candidate] : equips) {
        if (candidate == kind)
            return index;
    }
    throw std::runtime_error("the equipment table lacks a quality of slot " + std::to_string(kind.slot));
}

// Stages count from 0 through all maps of mode 1, then mode 2, and so on. With first map 101 and
// 10 maps per mode, mode 2 and map 103 give 1 * 10 + 2 = 12.
std::optional<int> Rules::stageOf(int mode, int mapId) const
{
    if (mode < 1 || mode > MODE_COUNT || mapId < firstMapId || mapId - firstMapId >= mapsPerMode)
        return std::nullopt;
    return (mode - 1) * mapsPerMode + (mapId - firstMapId);
}

// With first map 101 and 10 maps per mode, stage 12 gives map 110 in mode 1, where 12 is cut to 9,
// map 103 in mode 2, and 0 in mode 3, where the difference is -8.
int Rules::mapReached(int stage, int mode) const
{
    const int map = stage - (mode - 1) * mapsPerMode;
    return map < 0 ? 0 : firstMapId + std::min(map, mapsPerMode - 1);
}

} // namespace pipwall::server
