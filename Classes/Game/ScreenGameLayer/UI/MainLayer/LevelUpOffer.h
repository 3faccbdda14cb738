#pragma once

#include "Game/data/JsonView.h"

namespace pipwall {

/// What the next level of a mage or a die costs, as the player's model stands now.
struct LevelUpOffer {
    static LevelUpOffer forMaster(int masterId);
    static LevelUpOffer forDice(int diceType);

    int element = 0;
    int level = 0;
    JsonView costs; ///< by present level: [items, gold]
    JsonView item;  ///< the player's entry of the item that it takes; null if there is none

    bool isAtMaxLevel() const { return level >= costs.size(); }
    /// At the maximum level, those of the last row.
    int itemsNeeded() const { return costs[isAtMaxLevel() ? costs.size() - 1 : level][0].asInt(); }
    int goldNeeded() const { return costs[level][1].asInt(); }
    int itemId() const { return item["itemId"].asInt(); }
    int itemCount() const { return item["itemCount"].asInt(); }
    bool hasItems() const { return !item.isNull() && itemCount() >= itemsNeeded(); }
    bool isAffordable() const;
};

} // namespace pipwall
