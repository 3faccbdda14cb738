/*
 * Handles the claiming of achievement tiers and the report that unlocks achievements. Both check
 * the client's arguments against the rules and the stored player and throw to refuse, which
 * abandons the changed player before it is saved. A claim replies with the type and the new tier
 * count, followed by what payTier adds.
 */
#include "server/commands/Commands.h"

#include "server/player/Career.h"

namespace pipwall::server {

namespace {

constexpr int UNLOCK_BY_NORMAL_MAP = 1;
/// What the client adds to the total power at login for each of `Player::powerBonuses`.
constexpr int POWER_PER_BONUS = 500;

void payTier(Request& request, int rewardType, int amount)
{
    Player& player = request.player;
    switch (rewardType) {
    case AchievementRules::REWARD_DIAMONDS:
        player.receive({.diamonds = amount});
        request.reply.put(player.diamonds, amount);
        break;
    case AchievementRules::REWARD_TALENT_POINTS:
        player.talentPoints = cappedSum(player.talentPoints, amount);
        request.reply.put(player.talentPoints);
        break;
    default:
        // The client adds power bonuses by itself only at login, so a running client is told of
        // this one by a push.
        ++player.powerBonuses;
        request.push("user_totalAtkPowerAdd", Writer().put(POWER_PER_BONUS));
    }
}

void claimTier(Request& request)
{
    const int type = request.args.integer();
    require(request.rules.achievements.contains(type), Result::BadArgument);
    const AchievementRules& tiers = request.rules.achievements.at(type);
    Achievement& achievement = request.player.achievements[type];
    // The count may go up before the checks because a refusal discards the changed player. With 3
    // rewards and 2 claimed, tier is 2 and passes; the next claim gets tier 3 and is refused
    // before it can index the goals.
    const int tier = achievement.tiersClaimed++;
    require(tier < std::ssize(tiers.rewards), Result::AlreadyDone);
    require(isAchievementOpen(request.player, request.rules, type) && achievement.progress >= tiers.goals[tier],
            Result::NotYet);

    request.reply.put(type, achievement.tiersClaimed);
    payTier(request, tiers.rewardType, tiers.rewards[tier]);
}

// Comes just before the report of the battle that made the progress, so that battle already counts.
void checkUnlock(Request& request)
{
    Player& player = request.player;
    require(request.args.integer() == UNLOCK_BY_NORMAL_MAP, Result::BadArgument);
    // Widened to 64 bits so that a very low map id cannot overflow the subtraction. An id equal to
    // firstMapId means that no map is cleared.
    const auto mapsCleared = std::int64_t{request.args.integer()} - request.rules.firstMapId;
    require(mapsCleared >= 0 && mapsCleared <= player.stageInReach(), Result::ImplausibleReport);
    unlockAchievements(player, request.rules, static_cast<int>(mapsCleared));
}

constexpr Command COMMANDS[] = {
    {"achieve_reward", claimTier},
    {"achieve_checkUnlock", checkUnlock},
};

} // namespace

std::span<const Command> achievementCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
