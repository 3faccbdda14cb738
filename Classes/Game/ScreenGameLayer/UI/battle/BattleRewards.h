#pragma once

#include "Game/data/JsonTree.h"

// What a battle or a sweep earns, and the form in which the server hears of it.
//
// Collected rewards are an object by reward kind: {"1": gold, "2": diamonds, "3": {item config id: count}}.
// Counters are an object {achievement type: amount}.

namespace pipwall {

/// The achievement types that a battle or a sweep counts, besides the merges.
enum AchieveCounter {
    COUNTER_WINS = 28,
    COUNTER_BOSS_KILLS = 41,
    COUNTER_FIRE_FEAT = 59,
    COUNTER_THUNDER_FEAT = 60,
    COUNTER_WATER_FEAT = 61,
    COUNTER_WIND_FEAT = 62,
    COUNTER_EARTH_FEAT = 63,
};

void addToCounter(JsonTree& counters, int type, int amount);

/// Draws one entry of a monster's "dropInfo" by weight and adds its amount, multiplied, to the rewards.
void rollDrop(JsonView dropTable, JsonTree& rewards, int multiplier = 1);

/// [gold, diamonds, [[item config id, count]...] or 0, 0], with at most "dropTypeMax" item kinds, chosen at random.
JsonTree makeRewardArray(JsonView rewards);

/// The reward array with a fifth element: [[achievement type, amount]...] or 0.
JsonTree withCounters(JsonView rewardArray, JsonView counters);

} // namespace pipwall
