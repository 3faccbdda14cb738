#pragma once

#include "TableSet.h"

#include <vector>

namespace pipwall::bake::tables {

/// What one stage pays. It is worked out from the level costs, so that a change of those carries the drops along.
class Loot {
public:
    /// `rules` is the campaign's "loot", `level` the level that the stage is meant for.
    Loot(const Json::Value& rules, const TableSet& tables, int level);

    /// The drop table of each of a battle's ordinary monsters.
    Json::Value monsterDrops(int monsterCount) const;
    const Json::Value& bossDrops() const;

    /// The rewards of an hour away: gold, diamonds and the two level-up items of the map's element.
    Json::Value offlineDrops(int element) const;

private:
    struct Item {
        int id;
        int element;
        double count; ///< What the player keeps of it from a battle, on average.
    };

    void addTrack(int itemId, int element, const Json::Value& costs, int level);

    const Json::Value& _rules;
    std::vector<Item> _items;
    double _gold = 0;
    double _keptKinds;
};

/// A drop table that always gives about that much gold.
Json::Value goldDrops(double gold);

} // namespace pipwall::bake::tables
