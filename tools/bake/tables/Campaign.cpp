/*
 * Expands the compact campaign source into the map and wave tables. Every map is played in each of
 * the MODES, and all of them share one wave plan; a mode only changes the strength factors, the
 * loot level and the tables written to. expandCampaign goes through maps and modes, makeWaves
 * turns the plan into monster groups, and makeGroup works out their final values. The gold battle
 * is built separately, once.
 */
#include "Campaign.h"

#include "Loot.h"
#include "Source.h"

#include <cmath>
#include <stdexcept>

namespace pipwall::bake::tables {
namespace {

constexpr Json::ArrayIndex KINDS_PER_MAP = 4; // what the map's information popup has room for
constexpr const char* GOLD_BATTLE_ID = "600001";

struct Mode {
    const char* name;
    const char* waveTable;
    const char* offlineKey;
};
// The order matters: it sets how the loot level rises in expandCampaign and where each bonus
// stands in mapEffect.
constexpr Mode MODES[] = {{"normal", "mapWave", "offlineDrop"},
                          {"hard", "mapWaveHard", "offlineDropHard"},
                          {"nightmare", "mapWaveNightMare", "offlineDropNightMare"}};

/// An ordinary monster's values; in a stage, the factors on those of each wave.
struct Strength {
    double hp;
    double atk;
};

// An unknown id gives a null row, which has no "stats" either, so both cases end in the same
// error.
const Json::Value& monsterRow(const TableSet& tables, const Json::Value& id)
{
    const Json::Value& row = tables.at("monster")[id.asString()];
    if (!row.isMember("stats"))
        throw std::runtime_error("there is no monster " + id.asString() + " with \"stats\"");
    return row;
}

Json::Value makeGroup(const TableSet& tables, const Json::Value& id, int count, Strength strength,
                      const Json::Value& drops)
{
    const Json::Value& stats = monsterRow(tables, id)["stats"];
    Json::Value group;
    group["id"] = id;
    group["cnt"] = count;
    // The factors are multiplied first and rounded once here: stage 2, wave 1.5 and a monster of
    // 100 hp give 300.
    group["hp"] = rounded(strength.hp * number(stats, "hp"));
    group["atk"] = rounded(strength.atk * number(stats, "atk"));
    for (const char* key : {"atkInterval", "speed", "bulletSpeed"})
        group[key] = member(stats, key);
    group["dropInfo"] = drops;
    return group;
}

// Counts bosses too, over all waves of the stage.
int countMonsters(const Json::Value& plan)
{
    int total = 0;
    for (const Json::Value& wave : plan)
        for (const Json::Value& count : list(wave, "counts", KINDS_PER_MAP))
            total += count.asInt();
    return total;
}

Json::Value makeWaves(const TableSet& tables, const Json::Value& plan, const Json::Value& map, Strength stage,
                      const Loot& loot)
{
    const Json::Value& ids = list(map, "monsters", KINDS_PER_MAP);
    // Worked out once from the whole stage's count, so every group of ordinary monsters carries
    // the same drops.
    const Json::Value drops = loot.monsterDrops(countMonsters(plan));
    Json::Value waves(Json::arrayValue);
    for (const Json::Value& wave : plan) {
        const Strength strength{stage.hp * number(wave, "hp"), stage.atk * number(wave, "atk")};
        Json::Value& groups = waves.append(Json::arrayValue);
        // The position ties a count to its monster: counts[2] is the number of the map's third
        // monster.
        for (Json::ArrayIndex kind = 0; kind < KINDS_PER_MAP; ++kind) {
            const int count = wave["counts"][kind].asInt();
            // Looked up even when the count is 0, so each monster that a map lists must exist.
            const bool isBoss = monsterRow(tables, ids[kind])["isBoss"].asBool();
            if (count > 0)
                groups.append(makeGroup(tables, ids[kind], count, strength, isBoss ? loot.bossDrops() : drops));
        }
    }
    return waves;
}

Json::Value makeGoldWaves(const TableSet& tables, const Json::Value& source)
{
    Json::Value waves(Json::arrayValue);
    for (int wave = 0; wave < number(source, "waves"); ++wave) {
        // Grows from the first wave on, which has the plain value: 100 hp with a growth of 1.2
        // gives 100, 120, 144. Gold grows in the same way, while attack stays the same.
        const double hp = number(source, "hp") * std::pow(number(source, "hpGrowth"), wave);
        const double gold = number(source, "gold") * std::pow(number(source, "goldGrowth"), wave);
        waves.append(makeList({makeGroup(tables, member(source, "monster"), member(source, "count").asInt(),
                                         {hp, number(source, "atk")}, goldDrops(gold))}));
    }
    return waves;
}

Json::Value makeMapRow(const Json::Value& campaign, const Json::Value& map, int id, int order)
{
    Json::Value row;
    row["id"] = id;
    row["order"] = order;
    row["name"] = member(map, "name");
    row["mapDes"] = member(map, "des");
    row["bgm"] = member(map, "bgm");
    row["spineName"] = std::to_string(id) + "_map";
    row["waveArea"] = list(campaign, "waveArea", 2);
    row["waveInterval"] = member(campaign, "waveInterval");
    // The list holds the element first, then the bonus of each mode in the order of MODES.
    row["mapEffect"].append(member(map, "element"));
    for (const Mode& mode : MODES)
        row["mapEffect"].append(member(member(member(campaign, "modes"), mode.name), "elementBonus"));
    row["mapEffectForShow"] = row["mapEffect"];
    return row;
}

} // namespace

TableSet expandCampaign(const Json::Value& campaign, const TableSet& tables)
{
    const Json::Value& maps = member(campaign, "maps");
    const int mapCount = static_cast<int>(maps.size());
    const int firstId = member(tables.at("config"), "firstMapId").asInt();

    TableSet made;
    for (int index = 0; index < mapCount; ++index) {
        const Json::Value& map = maps[index];
        const std::string key = std::to_string(firstId + index);
        // A reference to the stored row, so the offline drops set below end up in the table.
        Json::Value& row = made["map"][key] = makeMapRow(campaign, map, firstId + index, index + 1);

        // Levels run through all maps of one mode before the next begins: with 10 maps, the first
        // map is level 1, then 11, then 21.
        int level = index + 1;
        for (const Mode& mode : MODES) {
            const Json::Value& factors = campaign["modes"][mode.name];
            // Each mode lists one factor per map, picked by the map's index.
            const Strength stage{list(factors, "hp", maps.size())[index].asDouble(),
                                 list(factors, "atk", maps.size())[index].asDouble()};
            const Loot loot(member(campaign, "loot"), tables, level);
            made[mode.waveTable][key] = makeWaves(tables, member(campaign, "waves"), map, stage, loot);
            row[mode.offlineKey] = loot.offlineDrops(map["element"].asInt());
            level += mapCount;
        }
    }
    made["mapWaveSpecial"][GOLD_BATTLE_ID] = makeGoldWaves(tables, member(campaign, "goldBattle"));
    return made;
}

} // namespace pipwall::bake::tables
