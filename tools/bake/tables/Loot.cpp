/*
 * Turns level costs into the rewards of a stage. The constructor goes through the mages and adds
 * up a share of what the mage and the die of its element cost at the stage's level; the drop
 * functions then divide those totals among monsters or scale them to time away. The tables are
 * read only during construction, but the rules are kept by reference and must outlive the object.
 */
#include "Loot.h"

#include "Source.h"

#include <algorithm>
#include <cmath>

namespace pipwall::bake::tables {
namespace {

enum RewardKind { GOLD = 1, DIAMOND = 2, ITEM = 3 };

// Item weights are taken out of this total and gold gets the rest, so a monster's weights add up
// to it.
constexpr int TOTAL_WEIGHT = 1000;
constexpr double MAX_ITEM_CHANCE = 0.5; // richer stages drop larger stacks instead, so that gold keeps its half
constexpr double SPREAD = 0.25;

int least(double mean)
{
    return rounded(mean * (1 - SPREAD));
}

int most(double mean)
{
    return rounded(mean * (1 + SPREAD));
}

} // namespace

Loot::Loot(const Json::Value& rules, const TableSet& tables, int level)
    : _rules(rules), _keptKinds(number(tables.at("config"), "dropTypeMax"))
{
    const Json::Value& diceItems = member(tables.at("config"), "diceLvUpItems");
    for (const Json::Value& mage : tables.at("magician")) {
        const int element = member(mage, "elementType").asInt();
        addTrack(member(mage, "lvUpItemIndex").asInt(), element, tables.at("magicianExp"), level);
        addTrack(member(diceItems, std::to_string(element)).asInt(), element, tables.at("diceExp"), level);
    }
}

void Loot::addTrack(int itemId, int element, const Json::Value& costs, int level)
{
    // A level past the end of the table pays by its last row.
    const Json::Value& cost = costs[std::min<Json::ArrayIndex>(level, costs.size() - 1)];
    _items.push_back({itemId, element, cost[0].asDouble() * number(_rules, "itemShare")});
    _gold += cost[1].asDouble() * number(_rules, "goldShare");
}

Json::Value Loot::monsterDrops(int monsterCount) const
{
    // A battle's result keeps only some of the kinds that dropped, so more must drop than the player is to get.
    const double kinds = static_cast<double>(_items.size());
    // With ten kinds of item and four kept, 2.5 times as much must drop. If all kinds fit, the
    // factor stays at 1.
    const double surplus = std::max(1.0, kinds / _keptKinds);

    Json::Value drops(Json::arrayValue);
    int goldWeight = TOTAL_WEIGHT;
    for (const Item& item : _items) {
        // A count of 0 monsters ends in infinity or NaN here or in the gold below, which `rounded`
        // refuses by throwing.
        const double perMonster = item.count * surplus / monsterCount;
        // The stack grows until the items together need at most about half of the weight. For ten
        // kinds at 0.2 per monster it is 0.2 * 10 / 0.5 = 4, and each weight is 1000 * 0.2 / 4 =
        // 50, so gold keeps 500.
        const int stack = std::max(1, rounded(std::ceil(perMonster * kinds / MAX_ITEM_CHANCE)));
        const int weight = rounded(TOTAL_WEIGHT * perMonster / stack);
        drops.append(makeList({weight, ITEM, item.id, stack, stack}));
        goldWeight -= weight;
    }

    // The game's pick favours the first entry by one point of weight, which matters least to the heaviest.
    const double gold = _gold / monsterCount * TOTAL_WEIGHT / goldWeight;
    drops.insert(0, makeList({goldWeight, GOLD, least(gold), most(gold)}));
    return drops;
}

const Json::Value& Loot::bossDrops() const
{
    return member(_rules, "boss");
}

Json::Value Loot::offlineDrops(int element) const
{
    const double share = number(_rules, "offlineShare");
    const int gold = rounded(_gold * share);
    const Json::Value& diamonds = list(_rules, "offlineDiamonds", 2);

    Json::Value drops = makeList({makeList({GOLD, gold, gold}), makeList({DIAMOND, diamonds[0], diamonds[1]})});
    for (const Item& item : _items) {
        // At least one is given, however small the share. Entries here start with the kind and
        // carry no weight, unlike those of `monsterDrops`.
        const int count = std::max(1, rounded(item.count * share));
        if (item.element == element)
            drops.append(makeList({ITEM, item.id, count, count + 1}));
    }
    return drops;
}

Json::Value goldDrops(double gold)
{
    return makeList({makeList({1, GOLD, least(gold), most(gold)})});
}

} // namespace pipwall::bake::tables
