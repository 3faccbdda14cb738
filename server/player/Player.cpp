/*
 * Adds rewards and mail to a player's holdings and answers small questions about them.
 */
#include "server/player/Player.h"

namespace pipwall::server {

std::vector<int> Player::receive(const Reward& reward)
{
    gold = cappedSum(gold, reward.gold);
    diamonds = cappedSum(diamonds, reward.diamonds);
    for (const auto& [item, count] : reward.items)
        items[item] = cappedSum(items[item], count);

    std::vector<int> pieces;
    for (const int index : reward.equips) {
        // The counter goes up before use, so 0 is never given out while it counts from 0. Two
        // equal indexes make two pieces with their own ids.
        equips[++lastEquipId] = {.index = index};
        pieces.push_back(lastEquipId);
    }
    return pieces;
}

void Player::receive(Mail mail, Time now)
{
    mail.date = now;
    mails[++lastMailId] = std::move(mail);
}

void Player::offerMultiplied(const Reward& reward, int multiplier)
{
    multipliable = reward;
    // The reward was already received once, so a multiplier of 3 leaves 2 extra times.
    extraTimes = multiplier - 1;
}

int Player::itemCount(int item) const
{
    const auto stack = items.find(item);
    return stack == items.end() ? 0 : stack->second;
}

int Player::mageLevelSum() const
{
    int sum = 0;
    for (const auto& [number, element] : elements)
        sum += element.mageLevel;
    return sum;
}

} // namespace pipwall::server
