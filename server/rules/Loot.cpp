/*
 * Rolls the contents of boxes: open picks one drop by weight from each draw and adds up what they
 * yield.
 */
#include "server/rules/Loot.h"

namespace pipwall::server {

namespace {

int between(int least, int most, Random& random)
{
    return std::uniform_int_distribution(least, most)(random);
}

const Drop& pick(const Draw& draw, Random& random)
{
    std::vector<int> weights;
    for (const Drop& drop : draw)
        weights.push_back(drop.weight);
    // Weights are relative: 1 and 3 give the second drop three times in four. The draw must not be
    // empty, as the index would then be 0 with nothing there.
    return draw[std::discrete_distribution(weights.begin(), weights.end())(random)];
}

} // namespace

Reward Drop::roll(Random& random) const
{
    const int id = ids.empty() ? 0 : ids[between(0, static_cast<int>(ids.size()) - 1, random)];
    return rewardOf(id, between(least, most, random));
}

Reward Drop::ceiling() const
{
    if (ids.empty())
        return rewardOf(0, most);
    Reward all;
    // A roll yields one of the ids, but the sum takes them all: ids 4 and 9 with most 2 give two
    // of both.
    for (const int id : ids)
        all += rewardOf(id, most);
    return all;
}

Reward Drop::rewardOf(int id, int amount) const
{
    Reward reward;
    switch (kind) {
    case RewardKind::Gold:
        reward.gold = amount;
        break;
    case RewardKind::Diamonds:
        reward.diamonds = amount;
        break;
    case RewardKind::Item:
        reward.addItem(id, amount);
        break;
    case RewardKind::Equip:
        reward.equips.assign(amount, id);
        break;
    }
    return reward;
}

Reward open(const Box& box, Random& random)
{
    Reward reward;
    for (const Draw& draw : box)
        reward += pick(draw, random).roll(random);
    return reward;
}

} // namespace pipwall::server
