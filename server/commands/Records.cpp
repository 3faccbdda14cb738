/*
 * Writes players, rewards, achievements and mails in the field order that the client reads.
 * Nothing in the output names a field, so a changed order, count or type shifts all that follows
 * it. Lists are mostly preceded by their length, and their records by a mark. The functions only
 * read the player, so callers must apply a change before they write it.
 */
#include "server/commands/Records.h"

#include "server/rules/Rules.h"

namespace pipwall::server {

namespace {

enum { MODE_NORMAL = 1, MODE_HARD = 2, MODE_NIGHTMARE = 3 };
// Tells the reader of a mail whether a reward record follows.
enum { MAIL_WITH_REWARD = 1, MAIL_TEXT_ONLY = 2 };

void writeEquip(Writer& out, int id, const Equip& piece)
{
    out.put(RECORD_MARK, id, piece.index, piece.wearer);
}

void writeProfile(Writer& out, const Player& player, const Rules& rules)
{
    const DailyAllowance& left = player.leftToday;
    // A player who has not chosen a name yet is shown under the one from the rules; the stored
    // name stays empty.
    out.put(player.name.empty() ? rules.service.unnamedPlayer : player.name);
    out.put(player.gold, player.diamonds, rules.service.startingPhoto, player.tutStep, player.createdAt);
    writeProgress(out, player, rules);
    out.put(player.stamina.count, player.stamina.nextAt, left.staminaRefills);
    out.put(left.goldBattles, left.goldBattleRefreshes, left.goldSupplies);
    // No count precedes these levels, so the client has to know how many there are. They follow
    // the order of the element numbers.
    for (const auto& [number, element] : player.elements)
        out.put(element.diceLevel);
    out.put(player.boxes.count, left.freeBoxes, left.boxRefills, player.boxes.nextAt, player.betterBoxFreeAt);
    writeSignIn(out, player);
    out.put(player.usedGiftCodes, player.talentPoints, player.powerBonuses, player.limitBoxAt);
}

void writeMagesAndTalents(Writer& out, const Player& player, const Rules& rules)
{
    out.put(std::ssize(player.elements));
    for (const auto& [number, element] : player.elements)
        out.put(RECORD_MARK, number, rules.elements.at(number).mageIndex, element.mageLevel);
    out.put(RECORD_MARK);
    // A second pass in the same order as the first: the talent lists do not say which element they
    // belong to, so their position alone tells.
    for (const auto& [number, element] : player.elements) {
        out.put(std::ssize(element.talents));
        // The talent's number fills two fields of the record, as the item's does in the item
        // lists.
        for (const auto& [talent, points] : element.talents)
            out.put(RECORD_MARK, talent, talent, points);
    }
}

void writeBelongings(Writer& out, const Player& player)
{
    out.put(std::ssize(player.items));
    for (const auto& [item, count] : player.items)
        out.put(RECORD_MARK, item, item, count);
    out.put(std::ssize(player.equips));
    for (const auto& [id, piece] : player.equips)
        writeEquip(out, id, piece);
}

} // namespace

void writeLogin(Writer& out, const Player& player, const Rules& rules)
{
    out.put(player.id);
    writeProfile(out, player, rules);
    writeMagesAndTalents(out, player, rules);
    writeBelongings(out, player);
    out.put(RECORD_MARK);
    writeAchievements(out, player.achievements);
    out.put(player.unlockedAchievements, std::ssize(player.mails));
    for (const auto& [id, mail] : player.mails)
        writeMail(out, id, mail);
}

void writeRewardBlock(Writer& out, const Player& player, const Reward& gained, const std::vector<int>& pieces)
{
    // Each gain stands before the new total. The reward must have been received already, or the
    // totals would be the old ones.
    out.put(RECORD_MARK, gained.gold, player.gold, gained.diamonds, player.diamonds);
    writeItemGains(out, player, gained);
    writeEquips(out, player, pieces);
}

void writeItemGains(Writer& out, const Player& player, const Reward& gained)
{
    out.put(std::ssize(gained.items));
    // Here the total comes before the gain, the reverse of gold and diamonds: 3 more of an item
    // the player had 5 of are written as 8, 3.
    for (const auto& [item, count] : gained.items)
        out.put(RECORD_MARK, item, item, player.itemCount(item), count);
}

void writeEquips(Writer& out, const Player& player, const std::vector<int>& pieces)
{
    out.put(std::ssize(pieces));
    // The player must already own each piece, as at() throws for an unknown id.
    for (const int id : pieces)
        writeEquip(out, id, player.equips.at(id));
}

void writeProgress(Writer& out, const Player& player, const Rules& rules)
{
    // The best wave stands between the normal map and the two harder ones.
    out.put(rules.mapReached(player.stage, MODE_NORMAL), player.bestWave, rules.mapReached(player.stage, MODE_HARD),
            rules.mapReached(player.stage, MODE_NIGHTMARE));
}

void writeSignIn(Writer& out, const Player& player)
{
    out.put(RECORD_MARK, player.signInDay, player.signedDays);
}

void writeAchievements(Writer& out, const std::map<int, Achievement>& achievements)
{
    out.put(std::ssize(achievements));
    for (const auto& [type, achievement] : achievements)
        out.put(RECORD_MARK, type, achievement.progress, achievement.tiersClaimed);
}

void writeMail(Writer& out, int id, const Mail& mail)
{
    const Reward& reward = mail.reward;
    // The kind is derived from the reward, so it agrees with whether the part below is written.
    out.put(RECORD_MARK, id, mail.title, mail.message, reward.empty() ? MAIL_TEXT_ONLY : MAIL_WITH_REWARD);
    out.put(mail.date, mail.read, mail.from);
    if (reward.empty())
        return;
    out.put(RECORD_MARK, reward.gold, reward.diamonds, std::ssize(reward.items));
    for (const auto& [item, count] : reward.items)
        out.put(RECORD_MARK, item, count);
    // These are config ids, because the pieces get ids of their own only when the player receives
    // them.
    out.put(reward.equips);
}

} // namespace pipwall::server
