/*
 * Keeps the mail list in order of arrival, together with the count of unread mails. parseOneMail
 * raises the count and markMailsRead lowers it, both judging by the stored status. The rewards
 * kept inside a mail describe its contents; the player's balances change through getCommonReward
 * when a read or collect reply arrives. Messages go out after the list has been changed.
 */
#include "Game/data/GameModel.h"

#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

#include <algorithm>

namespace pipwall {
namespace {

bool isUnread(JsonView mail)
{
    return mail["mailStatus"].asInt() == MAIL_STATUS_UNREAD;
}

bool hasRewards(JsonView mail)
{
    return mail["mailType"].asInt() == MAIL_TYPE_REWARD;
}

bool isAmong(JsonView mail, const std::vector<int>& mailIds)
{
    return std::ranges::find(mailIds, mail["mailId"].asInt()) != mailIds.end();
}

// Items and equipment are appended as they come, so with an empty list the slot is never filled
// and readers must expect it to be null or absent.
Json::Value readMailRewards(ZrInputStream& body)
{
    Json::Value rewards;
    skipInt(body);
    rewards[REWARDS_GOLD] = body.readInt();
    rewards[REWARDS_DIAMONDS] = body.readInt();
    readList(body, [&] {
        Json::Value item;
        skipInt(body);
        item["itemIndex"] = body.readInt();
        item["itemCount"] = body.readInt();
        rewards[REWARDS_ITEMS].append(std::move(item));
    });
    for (int equipIndex : readIntList(body))
        rewards[REWARDS_EQUIPS].append(equipIndex);
    return rewards;
}

} // namespace

void GameModel::parseOneMail(ZrInputStream& body)
{
    Json::Value mail;
    skipInt(body);
    mail["mailId"] = body.readInt();
    mail["mailTitle"] = body.readUTF();
    mail["mailMessage"] = body.readUTF();
    mail["mailType"] = body.readInt();
    mail["mailDate"] = body.readInt();
    mail["mailStatus"] = body.readInt();
    mail["mailFrom"] = body.readUTF();
    // The rewards are in the body only for this type of mail; reading them for another would eat
    // into the next mail.
    if (hasRewards(mail))
        mail["mailRewards"] = readMailRewards(body);
    if (isUnread(mail))
        ++unreadMailCount;
    mails.edit().append(std::move(mail));
}

void GameModel::getOneNewMail(ZrInputStream& body)
{
    parseOneMail(body);
    ZrMessageManager::shared()->postMessage(MSG_MAIL_NEW);
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

void GameModel::readOneMailOk(ZrInputStream& body)
{
    const int mailId = body.readInt();
    // The reply gives only the id, so the stored mail has to tell whether a reward follows in the
    // body. For an unknown id nothing more is read.
    const auto mail = std::ranges::find(mails, mailId, [](JsonView each) { return each["mailId"].asInt(); });
    if (mail != mails.end() && hasRewards(*mail))
        getCommonReward(body);
    markMailsRead({mailId});
    ZrMessageManager::shared()->postMessage(MSG_MAIL_READ_OK, mailId);
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

void GameModel::deleteOneMailOk(ZrInputStream& body)
{
    const int mailId = body.readInt();
    removeMails({mailId});
    ZrMessageManager::shared()->postMessage(MSG_MAIL_DELETE_OK, mailId);
}

void GameModel::deleteAllMailOk(ZrInputStream& body)
{
    const std::vector<int> mailIds = readIntList(body);
    // With nothing deleted the list is left alone and no message is posted.
    if (mailIds.empty())
        return;
    removeMails(mailIds);
    ZrMessageManager::shared()->postMessage(MSG_MAIL_DELETE_ALL_OK);
}

void GameModel::rewardAllMailOk(ZrInputStream& body)
{
    // The ids come first in the body, followed by one combined reward for all of them.
    markMailsRead(readIntList(body));
    getCommonReward(body);
    ZrMessageManager::shared()->postMessage(MSG_MAIL_REWARD_ALL_OK);
    ZrMessageManager::shared()->postMessage(MSG_RED_POINT_CHANGED);
}

void GameModel::markMailsRead(const std::vector<int>& mailIds)
{
    for (Json::Value& mail : mails.edit()) {
        // Testing the status keeps the count right when an id repeats or the mail was read before.
        // With 3 unread and ids 4 and 7, where 7 is already read, the count drops to 2.
        if (isAmong(mail, mailIds) && isUnread(mail)) {
            mail["mailStatus"] = MAIL_STATUS_READ;
            --unreadMailCount;
        }
    }
}

void GameModel::removeMails(const std::vector<int>& mailIds)
{
    // Created as an array so that removing the last mail leaves an empty list, not a null value.
    Json::Value kept(Json::arrayValue);
    for (JsonView mail : mails) {
        if (!isAmong(mail, mailIds))
            kept.append(mail.value());
    }
    // Replaced only after the loop, which still walks the old list; the remaining mails keep their
    // order.
    mails = std::move(kept);
}

} // namespace pipwall
