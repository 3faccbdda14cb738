/*
 * Compares a player before and after a change and builds messages for the differences: newly
 * unlocked achievements, then progress, then one message for each new mail. A group without
 * differences sends nothing.
 */
#include "server/commands/News.h"

#include "server/commands/Records.h"
#include "server/commands/Request.h"

#include <algorithm>

namespace pipwall::server {

std::vector<Frame> newsOf(const Player& before, const Player& after)
{
    std::vector<Frame> news;

    std::vector<int> unlocked = after.unlockedAchievements;
    std::erase_if(unlocked, [&](int type) { return std::ranges::count(before.unlockedAchievements, type) > 0; });
    if (!unlocked.empty())
        news.push_back(message("achieve_unlocked", Result::Ok, Writer().put(unlocked)));

    std::map<int, Achievement> moved = after.achievements;
    // An achievement that was not there before stays in the list. One whose claimed tiers alone
    // changed is dropped.
    std::erase_if(moved, [&](const auto& entry) {
        const auto old = before.achievements.find(entry.first);
        return old != before.achievements.end() && old->second.progress == entry.second.progress;
    });
    if (!moved.empty()) {
        Writer body;
        writeAchievements(body, moved);
        news.push_back(message("achieve_updated", Result::Ok, body));
    }

    // Starts at the first id above the old last one, so it relies on new mails getting higher ids.
    for (auto mail = after.mails.upper_bound(before.lastMailId); mail != after.mails.end(); ++mail) {
        Writer body;
        writeMail(body, mail->first, mail->second);
        news.push_back(message("mail_newMail", Result::Ok, body));
    }
    return news;
}

} // namespace pipwall::server
