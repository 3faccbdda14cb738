/*
 * Works out the map range, each stage's waves and earnings, and the most that a battle can drop. A
 * ceiling is built up from single drops to a monster, to a battle and then to the richest battle
 * so far, with the diamond bonus added per monster. The achievements must already be in `rules`,
 * because the bonus is summed from them. Stages are appended mode by mode and map by map, which is
 * the numbering that `Rules::stageOf` computes.
 */
#include "server/rules/Loaders.h"

#include <algorithm>
#include <numeric>

namespace pipwall::server {

namespace {

constexpr int ACHIEVE_REWARD_DIAMOND_PERCENT = 12;
constexpr int BUFF_DROP_MULTIPLIER = 3;

struct Mode {
    const char* waves;
    const char* offlineDrop;
};

constexpr Mode MODES[MODE_COUNT] = {
    {"mapWave.json", "offlineDrop"},
    {"mapWaveHard.json", "offlineDropHard"},
    {"mapWaveNightMare.json", "offlineDropNightMare"},
};

constexpr const char* GOLD_BATTLE_ROW = "600001";
constexpr const char* TUTORIAL_MONSTERS[] = {"tutMonster", "tutIceMonster", "tutWindMonster", "tutSoilMonster"};
/// More than the tutorial's script calls up of any one of them.
constexpr int TUTORIAL_MONSTERS_OF_A_KIND = 10;

/// Reads [kind, least, most] or [kind, item, least, most], starting at the given element.
Drop readDrop(const Table& list, int at)
{
    Drop drop{.kind = static_cast<RewardKind>(list[at++].number(1, static_cast<int>(RewardKind::Item)))};
    if (drop.kind == RewardKind::Item)
        drop.ids = {list[at++].number()};
    drop.least = list[at].number();
    drop.most = list[at + 1].number(drop.least);
    return drop;
}

int fullDiamondBonus(const Rules& rules)
{
    int percent = 0;
    for (const auto& [type, achievement] : rules.achievements) {
        // Assumes every tier of every such achievement is claimed. Tiers of 5, 10 and 15 add 30 to
        // the percentage carried over from earlier achievements.
        if (achievement.rewardType == ACHIEVE_REWARD_DIAMOND_PERCENT)
            percent = std::accumulate(achievement.rewards.begin(), achievement.rewards.end(), percent, cappedSum);
    }
    return percent;
}

Reward monsterCeiling(const Table& group, int diamondBonus)
{
    Reward most;
    // Takes the highest of each amount over the listed drops, not their sum. Drops of up to 50
    // gold or up to 2 diamonds give a ceiling of both. Reading starts at 1 because element 0 is
    // not part of the drop.
    for (const Table& weighted : group["dropInfo"].elements())
        most.raiseTo(readDrop(weighted, 1).ceiling());
    // The bonus is rounded up so that the bound is never too low: 7 diamonds at 30 percent make
    // (210 + 99) / 100 = 3 more, so 10. The product is 64-bit because it can exceed an int.
    most.diamonds = cappedSum(most.diamonds, (std::int64_t{most.diamonds} * diamondBonus + 99) / 100);
    return most;
}

Reward battleCeiling(const Table& waves, int diamondBonus)
{
    Reward most;
    for (const Table& wave : waves.elements()) {
        for (const Table& group : wave.elements())
            most += monsterCeiling(group, diamondBonus).times(group["cnt"].number());
    }
    return most;
}

int bestDropMultiplier(const Table& buffPools)
{
    // Starting from 1 leaves drops as they are when the first pool has no such buff.
    int best = 1;
    for (const Table& buff : buffPools[0].elements()) {
        if (buff["effectType"].number() == BUFF_DROP_MULTIPLIER)
            best = std::max(best, buff["effectValue"][0].number());
    }
    return best;
}

} // namespace

void loadStages(Rules& rules, const std::string& sharedFolder, const Table& config)
{
    // Map ids start at 1 at the lowest, which keeps 0 free for `Rules::mapReached` to mean a
    // closed mode.
    rules.firstMapId = config["firstMapId"].number(1);
    rules.mapsPerMode = config["lastMapId"].number(rules.firstMapId) - rules.firstMapId + 1;
    // Turns a map id into a stage of the first mode: with first map 101, map 104 is stage 3.
    rules.talentStage = config["tut45UnlockCondition"].number(rules.firstMapId) - rules.firstMapId;
    rules.maxItemKinds = config["dropTypeMax"].number();
    rules.maxDropMultiplier = bestDropMultiplier(Table::load(sharedFolder + "battleBuff.json"));

    const int diamondBonus = fullDiamondBonus(rules);
    const Table maps = Table::load(sharedFolder + "map.json");
    // Declared outside both loops so that it carries over from map to map and from mode to mode. A
    // poorer later map thus keeps the ceiling of the richer one before it.
    Reward richest;
    for (const Mode& mode : MODES) {
        const Table waves = Table::load(sharedFolder + mode.waves);
        for (int map = 0; map < rules.mapsPerMode; ++map) {
            const std::string id = std::to_string(rules.firstMapId + map);
            richest.raiseTo(battleCeiling(waves[id], diamondBonus));
            Stage& stage = rules.stages.emplace_back();
            stage.waves = static_cast<int>(waves[id].elements().size());
            stage.richestDrop = richest;
            for (const Table& earning : maps[id][mode.offlineDrop].elements())
                stage.hourlyEarnings.push_back(readDrop(earning, 0));
        }
    }

    const Table specialWaves = Table::load(sharedFolder + "mapWaveSpecial.json");
    rules.goldBattleDrop = battleCeiling(specialWaves[GOLD_BATTLE_ROW], diamondBonus);
    for (const char* monster : TUTORIAL_MONSTERS)
        rules.tutorialBattleDrop += monsterCeiling(config[monster], diamondBonus).times(TUTORIAL_MONSTERS_OF_A_KIND);
}

} // namespace pipwall::server
