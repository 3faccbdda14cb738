#pragma once

#include "server/rules/Rules.h"
#include "server/wire/Bytes.h"
#include "server/wire/Frame.h"
#include "server/wire/Result.h"

namespace pipwall::server {

class PlayerStore;

/// One request of a player who is logged in. Its handler works on a copy of the player, which is stored only if the
/// handler returns, so it may refuse at any point.
struct Request {
    const Rules& rules;
    PlayerStore& store;
    Random& random;
    const Time now;
    Player& player;
    Reader& args;      ///< what follows the user id
    Writer reply = {}; ///< what follows the result code
    std::vector<Frame> pushes = {};

    void payGold(int amount);
    void payDiamonds(int amount);
    void payItems(int item, int count);
    /// Takes one from a daily allowance or a stock.
    void useOne(int& left);

    /// Gives the reward to the player and appends the reward block to the reply.
    void grant(const Reward& reward);
    /// Queues a message to follow the reply.
    void push(std::string command, const Writer& body);
};

/// A reply or a push.
Frame message(std::string command, Result code, const Writer& body = {});

} // namespace pipwall::server
