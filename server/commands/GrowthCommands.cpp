/*
 * Raises the levels of mages and dice and moves talent points. Both kinds of level go through
 * buyLevel, which pays by a cost table and raises the level through a reference into the player,
 * so the code after it sees the new value. A mage's level may also earn a talent point, which is
 * announced by a push. The item that the client names is only compared with the one in the rules.
 */
#include "server/commands/Commands.h"

#include "server/player/Tutorial.h"

namespace pipwall::server {

namespace {

Element& elementOf(Player& player, int number)
{
    require(player.elements.contains(number), Result::BadArgument);
    return player.elements.at(number);
}

void buyLevel(Request& request, int& level, const std::vector<LevelCost>& costs, int item)
{
    // The entry at the current level is the price of the next one, so the table's size is the
    // highest level: with 50 entries, level 49 can still be raised and level 50 cannot.
    require(level < std::ssize(costs), Result::AtMaximum);
    request.payItems(item, costs[level].items);
    request.payGold(costs[level].gold);
    ++level;
}

void awardTalentPoint(Request& request)
{
    Player& player = request.player;
    // Counts each mage's first level as given, not gained.
    const int levelsGained = player.mageLevelSum() - ELEMENT_COUNT;
    // Must run once after each single level. With a point for every 5 levels, the gains 5, 10 and
    // 15 pay; a second call at 5 would pay again, and a jump from 4 to 6 would miss one.
    if (levelsGained % request.rules.service.mageLevelsPerTalentPoint != 0)
        return;
    player.talentPoints = cappedSum(player.talentPoints, 1);
    request.push("user_talentPointsReward", Writer().put(player.talentPoints, 1));
}

void raiseMage(Request& request)
{
    Player& player = request.player;
    const int mage = request.args.integer();
    const int item = request.args.integer();
    request.args.integer(); // the client's sum of all mage levels; the server keeps its own
    // Refuses an unknown mage before the rules are looked up by the same number.
    int& level = elementOf(player, mage).mageLevel;
    require(item == request.rules.elements.at(mage).mageItem, Result::BadArgument);

    buyLevel(request, level, request.rules.mageCosts, item);
    awardTalentPoint(request);
    completeLesson(player, Lesson::RaiseMage);
    request.reply.put(player.gold, item, player.itemCount(item), mage, level);
}

void raiseDice(Request& request)
{
    Player& player = request.player;
    const int element = request.args.integer();
    const int item = request.args.integer();
    int& level = elementOf(player, element).diceLevel;
    require(item == request.rules.elements.at(element).diceItem, Result::BadArgument);

    buyLevel(request, level, request.rules.diceCosts, item);
    completeLesson(player, Lesson::RaiseDice);
    request.reply.put(player.gold, element, level, item, player.itemCount(item));
}

/// Moves one point into a talent (+1) or out of it (-1).
void moveTalentPoint(Request& request, int change)
{
    Player& player = request.player;
    const int element = request.args.integer();
    const int talent = request.args.integer();
    auto& talents = elementOf(player, element).talents;
    require(talents.contains(talent), Result::BadArgument);
    require(player.stage >= request.rules.talentStage, Result::NotYet);

    // Both sides move first and are checked afterwards, which is fine because a refusal stores
    // nothing. Adding with no free points takes them from 0 to -1, and removing from an empty
    // talent takes that to -1; both end in NoneLeft.
    const int points = talents[talent] += change;
    player.talentPoints = cappedSum(player.talentPoints, -change);
    // Checked first, so a full talent reports the maximum even if the player has no free points
    // either.
    require(points <= request.rules.talentMax, Result::AtMaximum);
    require(points >= 0 && player.talentPoints >= 0, Result::NoneLeft);
    request.reply.put(player.talentPoints, element, talent, points);
}

void addTalentPoint(Request& request)
{
    moveTalentPoint(request, +1);
    completeLesson(request.player, Lesson::Talent);
}

void removeTalentPoint(Request& request)
{
    moveTalentPoint(request, -1);
}

constexpr Command COMMANDS[] = {
    {"master_levelUp", raiseMage},
    {"user_levelUpDice", raiseDice},
    {"talent_addPoint", addTalentPoint},
    {"talent_minusPoint", removeTalentPoint},
};

} // namespace

std::span<const Command> growthCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
