/*
 * Turns drop tables into collected rewards and those into the array that is reported. rollDrop is
 * called once per drop and adds to a reward object that the caller keeps; makeRewardArray then
 * flattens it, and withCounters adds the achievement counters, which addToCounter has summed in an
 * object of their own.
 */
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/core/Random.h"
#include "framework/core/ZrString.h"

#include <cmath>

namespace pipwall {
namespace {

// "At least" favours the first entry by one draw at the cost of the last. The drop tables are tuned to that.
JsonView pickByWeight(JsonView dropTable)
{
    // Weights of 1, 1 and 2 give draws from 0 to 3: 0 and 1 choose the first entry, 2 the second
    // and 3 the third.
    int total = 0;
    for (JsonView entry : dropTable)
        total += entry[0].asInt();
    // Without any weight the draw is left whole, and its sign decides between the first entry and nothing.
    const int draw = total > 0 ? Random::below(total) : static_cast<int>(Random::next());

    int reached = 0;
    for (JsonView entry : dropTable) {
        reached += entry[0].asInt();
        if (reached >= draw)
            return entry;
    }
    return {};
}

// Both ends are included: 2 and 5 give 2 plus a draw from 0 to 3.
int rollAmount(JsonView min, JsonView max)
{
    return min.asInt() + Random::below(max.asInt() - min.asInt() + 1);
}

int withDiamondBonus(int amount)
{
    const int percent = GameModel::shared()->getAchieveEffect(ACHIEVE_DIAMOND_PERCENT);
    // Rounded up, so that even a small bonus gives a whole diamond: 7 with 10 percent become 8.
    return amount + static_cast<int>(std::ceil(fractionOf(amount * percent)));
}

/// [[id, count]...], or 0 in place of an empty list.
Json::Value listOfPairs(JsonView counts)
{
    if (counts.empty())
        return 0;
    Json::Value pairs;
    for (const std::string& id : counts.names())
        pairs.append(jsonList(ZrLeadingInteger(id), counts[id].asInt()));
    return pairs;
}

JsonTree pickItemKinds(JsonView items)
{
    const int limit = gameConfig("dropTypeMax").asInt();
    std::vector<std::string> ids = items.names();
    JsonTree picked;
    while (picked.size() < limit && !ids.empty()) {
        // The id is taken out of the list, so no kind is chosen twice. Kinds beyond the limit are
        // lost with their whole amount.
        const std::string id = Random::take(ids);
        picked.edit(id) = items[id].asInt();
    }
    return picked;
}

} // namespace

void addToCounter(JsonTree& counters, int type, int amount)
{
    const int count = counters[type].asInt() + amount;
    counters.edit(type) = count;
}

void rollDrop(JsonView dropTable, JsonTree& rewards, int multiplier)
{
    if (dropTable.empty())
        return;
    // An entry is [weight, kind, least, most], but for items the config id stands third and the
    // range moves one place on.
    const JsonView entry = pickByWeight(dropTable);
    switch (entry[1].asInt()) {
    case REWARD_GOLD:
        addToCounter(rewards, REWARD_GOLD, multiplier * rollAmount(entry[2], entry[3]));
        break;
    case REWARD_DIAMOND:
        // The bonus is rounded before the multiplication: 5 with 10 percent and a multiplier of 3
        // give 18, not 17. The multiplier scales a single roll and doesn't roll again.
        addToCounter(rewards, REWARD_DIAMOND, multiplier * withDiamondBonus(rollAmount(entry[2], entry[3])));
        break;
    case REWARD_ITEM: {
        const int item = entry[2].asInt();
        const int count = rewards[REWARD_ITEM][item].asInt() + multiplier * rollAmount(entry[3], entry[4]);
        rewards.edit(REWARD_ITEM, item) = count;
        break;
    }
    }
}

// The choice of items is random, so a second call with the same rewards can give another result.
JsonTree makeRewardArray(JsonView rewards)
{
    return jsonList(rewards[REWARD_GOLD].asInt(), rewards[REWARD_DIAMOND].asInt(),
                    listOfPairs(pickItemKinds(rewards[REWARD_ITEM])), 0);
}

JsonTree withCounters(JsonView rewardArray, JsonView counters)
{
    // Works on a copy, so the array passed in keeps its four elements.
    JsonTree report = rewardArray;
    report.edit().append(listOfPairs(counters));
    return report;
}

} // namespace pipwall
