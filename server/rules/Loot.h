#pragma once

#include "server/rules/Reward.h"

#include <random>

namespace pipwall::server {

using Random = std::mt19937;

/// The numbers that the tables use for the kinds of reward.
enum class RewardKind { Gold = 1, Diamonds = 2, Item = 3, Equip = 4 };

/// Between `least` and `most` of one thing.
struct Drop {
    int weight = 1;
    RewardKind kind = RewardKind::Gold;
    std::vector<int> ids = {}; ///< items and equipment: the candidates, of which one is picked
    int least = 1;
    int most = 1;

    Reward roll(Random& random) const;
    /// An upper bound of what `roll` gives.
    Reward ceiling() const;
    Reward rewardOf(int id, int amount) const;
};

/// Gives one of its drops, picked by weight.
using Draw = std::vector<Drop>;

/// Makes each of its draws once.
using Box = std::vector<Draw>;

Reward open(const Box& box, Random& random);

} // namespace pipwall::server
