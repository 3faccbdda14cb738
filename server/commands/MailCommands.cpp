/*
 * Marks mails as read, pays their rewards and deletes them. The read flag also records that a
 * reward was paid, since it is set in the same request that grants it. That is why reading is
 * refused the second time and why deletion demands a read mail.
 */
#include "server/commands/Commands.h"

namespace pipwall::server {

namespace {

Mail& mailOf(Player& player, int id)
{
    require(player.mails.contains(id), Result::BadArgument);
    return player.mails.at(id);
}

void readOne(Request& request)
{
    const int id = request.args.integer();
    Mail& mail = mailOf(request.player, id);
    require(!mail.read, Result::AlreadyDone);
    mail.read = true;
    request.reply.put(id);
    // A mail without a reward gets a reply of just its id, with no reward block.
    if (!mail.reward.empty())
        request.grant(mail.reward);
}

void collectAll(Request& request)
{
    std::vector<int> ids;
    Reward total;
    for (auto& [id, mail] : request.player.mails) {
        // Mails that carry only text stay unread, as the player has not opened them.
        if (mail.read || mail.reward.empty())
            continue;
        mail.read = true;
        ids.push_back(id);
        // Adds everything up, so that the reply needs a single reward block.
        total += mail.reward;
    }
    require(!ids.empty(), Result::NoneLeft);
    request.reply.put(ids);
    request.grant(total);
}

void deleteOne(Request& request)
{
    const int id = request.args.integer();
    // Keeps a reward from being deleted before it is collected.
    require(mailOf(request.player, id).read, Result::NotYet);
    request.player.mails.erase(id);
    request.reply.put(id);
}

void deleteAllRead(Request& request)
{
    std::vector<int> ids;
    for (const auto& [id, mail] : request.player.mails) {
        if (mail.read)
            ids.push_back(id);
    }
    // Erases in a second loop, because erasing inside the first would invalidate the iterator it
    // stands on. With nothing read, the reply is an empty list.
    for (const int id : ids)
        request.player.mails.erase(id);
    request.reply.put(ids);
}

constexpr Command COMMANDS[] = {
    {"mail_readOne", readOne},
    {"mail_rewardAll", collectAll},
    {"mail_deleteOne", deleteOne},
    {"mail_deleteAll", deleteAllRead},
};

} // namespace

std::span<const Command> mailCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
