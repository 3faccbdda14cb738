/*
 * Takes payments from the working copy of the player, grants rewards and builds messages. Every
 * payment goes through take, which refuses before it subtracts.
 */
#include "server/commands/Request.h"

#include "server/commands/Records.h"

namespace pipwall::server {

namespace {

void take(int& balance, int amount, Result whenShort)
{
    require(balance >= amount, whenShort);
    balance -= amount;
}

} // namespace

void Request::payGold(int amount)
{
    take(player.gold, amount, Result::NotEnoughGold);
}

void Request::payDiamonds(int amount)
{
    take(player.diamonds, amount, Result::NotEnoughDiamonds);
}

void Request::payItems(int item, int count)
{
    // Creates an entry of 0 for an item the player lacks. An item that is used up keeps its entry
    // too.
    take(player.items[item], count, Result::NotEnoughItems);
}

void Request::useOne(int& left)
{
    take(left, 1, Result::NoneLeft);
}

void Request::grant(const Reward& reward)
{
    // The reward is received before writeRewardBlock runs, so the block shows the new totals and
    // the new pieces' ids.
    writeRewardBlock(reply, player, reward, player.receive(reward));
}

void Request::push(std::string command, const Writer& body)
{
    pushes.push_back(message(std::move(command), Result::Ok, body));
}

Frame message(std::string command, Result code, const Writer& body)
{
    // The result code stands in front of the body.
    return {std::move(command), Writer().put(static_cast<int>(code)).raw(body.bytes()).bytes()};
}

} // namespace pipwall::server
