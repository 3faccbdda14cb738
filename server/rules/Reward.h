#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace pipwall::server {

/// Sums and products of amounts stop at the largest number that the wire can carry.
int cappedSum(std::int64_t a, std::int64_t b);
int cappedProduct(int a, int b);

/// A bundle of things that a player can be given.
struct Reward {
    int gold = 0;
    int diamonds = 0;
    std::map<int, int> items = {}; ///< item id -> count
    std::vector<int> equips = {};  ///< equipment config ids, one per piece

    bool empty() const;
    void addItem(int item, int count);
    Reward& operator+=(const Reward& other);
    Reward times(int factor) const;

    /// Raises each amount to the other's, where that is higher. Leaves equipment aside, like `fitsWithin`.
    void raiseTo(const Reward& other);
    /// Whether no amount is above the limit's, and no item is of a kind that the limit lacks.
    bool fitsWithin(const Reward& limit) const;
};

} // namespace pipwall::server
