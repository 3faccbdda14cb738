/*
 * Does the arithmetic on bundles of rewards. Sums and products go through the capped helpers, so a
 * large amount stops at INT32_MAX instead of wrapping round. Adding and multiplying carry
 * equipment along, while raising and comparing look at money and items alone.
 */
#include "server/rules/Reward.h"

#include <algorithm>

namespace pipwall::server {

int cappedSum(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(std::min<std::int64_t>(a + b, INT32_MAX));
}

// Widening `a` first makes the multiplication 64-bit: 100000 times 100000 is 10000000000 there and
// comes back as 2147483647.
int cappedProduct(int a, int b)
{
    return cappedSum(std::int64_t{a} * b, 0);
}

bool Reward::empty() const
{
    return gold == 0 && diamonds == 0 && items.empty() && equips.empty();
}

void Reward::addItem(int item, int count)
{
    // A count of zero must leave no entry behind, or `empty` would be false for a bundle with
    // nothing in it.
    if (count > 0)
        items[item] = cappedSum(items[item], count);
}

Reward& Reward::operator+=(const Reward& other)
{
    gold = cappedSum(gold, other.gold);
    diamonds = cappedSum(diamonds, other.diamonds);
    for (const auto& [item, count] : other.items)
        addItem(item, count);
    equips.insert(equips.end(), other.equips.begin(), other.equips.end());
    return *this;
}

Reward Reward::times(int factor) const
{
    Reward product{cappedProduct(gold, factor), cappedProduct(diamonds, factor)};
    for (const auto& [item, count] : items)
        product.addItem(item, cappedProduct(count, factor));
    // Pieces have no count, so each is repeated: two pieces times 3 make six entries.
    for (const int equip : equips)
        product.equips.insert(product.equips.end(), factor, equip);
    return product;
}

void Reward::raiseTo(const Reward& other)
{
    gold = std::max(gold, other.gold);
    diamonds = std::max(diamonds, other.diamonds);
    for (const auto& [item, count] : other.items)
        items[item] = std::max(items[item], count);
}

bool Reward::fitsWithin(const Reward& limit) const
{
    return gold <= limit.gold && diamonds <= limit.diamonds && std::ranges::all_of(items, [&](const auto& item) {
               const auto most = limit.items.find(item.first);
               return most != limit.items.end() && item.second <= most->second;
           });
}

} // namespace pipwall::server
