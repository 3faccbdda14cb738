/*
 * Builds new players and hands out what progress earns. newPlayer fills the stocks, allowance and
 * talents from the rules, adds the gifts and ends with awardMilestones, so that whatever asks for
 * no cleared maps is there from the start. What was handed out is noted on the player, so
 * awardMilestones can run again without giving anything twice.
 */
#include "server/player/Career.h"

#include "server/player/Timers.h"
#include "server/player/Tutorial.h"
#include "server/rules/Rules.h"

#include <algorithm>

namespace pipwall::server {

namespace {

/// What the tutorial has the player pay for, on top of the starting gifts.
Reward firstLevelUps(const Rules& rules)
{
    // The rules must hold this element and the costs of level 1, or at() throws.
    const ElementRules& thunder = rules.elements.at(ELEMENT_THUNDER);
    const LevelCost& mage = rules.mageCosts.at(1);
    const LevelCost& dice = rules.diceCosts.at(1);
    Reward reward{.gold = mage.gold + dice.gold};
    reward.addItem(thunder.mageItem, mage.items);
    reward.addItem(thunder.diceItem, dice.items);
    return reward;
}

} // namespace

Player newPlayer(const Rules& rules, Time now)
{
    Player player;
    player.tutStep = TutStep::Start;
    player.createdAt = player.lastSeenAt = now;
    player.day = localDay(now);
    player.leftToday = rules.daily;
    player.stamina.count = rules.stamina.capacity;
    player.boxes.count = rules.boxes.capacity; // a refill would rebuild the page under the tutorial
    player.talentPoints = rules.service.startingTalentPoints;
    // Talents start as entries with 0 points. An element without talents gets no entry here at
    // all.
    for (const auto& [number, element] : rules.elements) {
        for (const int talent : element.talents)
            player.elements[number].talents[talent] = 0;
    }
    player.receive(rules.service.startingGifts);
    player.receive(firstLevelUps(rules));
    awardMilestones(player, rules, now);
    return player;
}

void unlockAchievements(Player& player, const Rules& rules, int mapsCleared)
{
    // An achievement with mapsToUnlock 0 counts as open already and is never listed. One that asks
    // for 3 maps is skipped at 2 and added once at 3.
    for (const auto& [type, achievement] : rules.achievements) {
        if (!isAchievementOpen(player, rules, type) && mapsCleared >= achievement.mapsToUnlock)
            player.unlockedAchievements.push_back(type);
    }
}

bool isAchievementOpen(const Player& player, const Rules& rules, int type)
{
    const auto achievement = rules.achievements.find(type);
    return achievement != rules.achievements.end() &&
           (!achievement->second.mapsToUnlock || std::ranges::count(player.unlockedAchievements, type) > 0);
}

void awardMilestones(Player& player, const Rules& rules, Time now)
{
    // The stage is the first map not yet cleared, counted from 0, so it equals the number of
    // cleared maps.
    unlockAchievements(player, rules, player.stage);
    for (const Letter& letter : rules.service.letters) {
        if (player.stage < letter.mapsCleared || std::ranges::count(player.lettersSent, letter.key) > 0)
            continue;
        player.lettersSent.push_back(letter.key);
        player.receive(letter.mail, now);
    }
}

} // namespace pipwall::server
