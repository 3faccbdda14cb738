/*
 * Pays out for sign-in days, gift codes and time away, and lets a player take an offered reward
 * some more times. A handler records the claim in the player along with the payment: it lists the
 * day or code, zeroes the time away or empties the offer. Replies carry the handler's own fields
 * first and then the reward block that grant appends. Offline earnings are the exception, as they
 * travel in a push and leave the reply without a body of its own.
 */
#include "server/commands/Commands.h"

#include "server/commands/Records.h"
#include "server/commands/Report.h"
#include "server/player/Tutorial.h"

#include <algorithm>
#include <utility>

namespace pipwall::server {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;

void signIn(Request& request)
{
    Player& player = request.player;
    const int day = request.args.integer();
    const int multiplier = request.args.integer();
    // The multiplier is either 1 or the one from the rules, nothing in between. Days count from 1,
    // while the reward list is indexed from 0.
    require(day >= 1 && (multiplier == 1 || multiplier == request.rules.signInMultiplier), Result::BadArgument);
    require(day <= player.signInDay, Result::NotYet);
    require(std::ranges::count(player.signedDays, day) == 0, Result::AlreadyDone);

    // Listed before the sign-in record is written, so that the reply already shows the day as
    // signed.
    player.signedDays.push_back(day);
    writeSignIn(request.reply.put(day), player);
    request.grant(request.rules.signInRewards.at(day - 1).times(multiplier));
}

void redeemGiftCode(Request& request)
{
    const auto& gifts = request.rules.service.giftCodes;
    const std::string code = request.args.text();
    require(gifts.contains(code), Result::NoSuchGiftCode);
    require(std::ranges::count(request.player.usedGiftCodes, code) == 0, Result::AlreadyDone);

    request.player.usedGiftCodes.push_back(code);
    request.reply.put(code);
    request.grant(gifts.at(code));
}

Reward offlineEarnings(const Stage& stage, int minutes, Random& random)
{
    Reward earnings;
    // The drop is a copy, so scaling it leaves the stage's rules as they are.
    for (Drop drop : stage.hourlyEarnings) {
        // Multiplies before dividing, to keep part hours: 10 an hour for 90 minutes is 900 / 60 =
        // 15, whereas 90 / 60 first would give only 10. The result is rounded down.
        drop.least = cappedProduct(drop.least, minutes) / MINUTES_PER_HOUR;
        drop.most = cappedProduct(drop.most, minutes) / MINUTES_PER_HOUR;
        earnings += drop.roll(random);
    }
    return earnings;
}

void payOfflineEarnings(Request& request)
{
    Player& player = request.player;
    const Rules& rules = request.rules;
    // Only whole minutes count, up to the maximum: 3,900 seconds are 65 minutes, shown to the
    // player as 1 hour and 5 minutes.
    const int minutes = std::min<Time>(player.secondsAway / SECONDS_PER_MINUTE, rules.service.offlineMaxMinutes);
    // Under the tutorial no popup would show them, and new items would rebuild a page that it points at.
    require(minutes >= rules.service.offlineMinMinutes && !isTutorialShowing(player, rules), Result::NoOfflineReward);

    const Reward earnings = offlineEarnings(rules.stages.at(player.stage), minutes, request.random);
    player.secondsAway = 0;
    player.offerMultiplied(earnings, rules.offlineMultiplier);
    Writer body;
    body.put(minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR);
    // The earnings are received while the arguments are evaluated, so the totals in the block
    // already include them.
    writeRewardBlock(body, player, earnings, player.receive(earnings));
    request.push("user_offlineReward", body);
}

void multiplyReward(Request& request)
{
    // Takes the offer out of the player, so that it can be used once. If a later check refuses,
    // the stored player still has it.
    const int allowed = std::exchange(request.player.extraTimes, 0);
    const int extraTimes = request.args.integer();
    require(allowed > 0, Result::AlreadyDone);
    require(extraTimes >= 0 && extraTimes <= allowed, Result::BadArgument);
    // The limit applies to the single reward that the client reports; the multiplication follows.
    // With 0 extra times, the offer is spent for nothing.
    request.grant(readReward(request, std::exchange(request.player.multipliable, {})).times(extraTimes));
}

// No rule depends on the number of ads watched.
void acknowledgeAd(Request&) {}

constexpr Command COMMANDS[] = {
    {"user_sevenDaySign", signIn},
    {"user_useCdKey", redeemGiftCode},
    {"user_checkOfflineReward", payOfflineEarnings},
    {"user_timesReward", multiplyReward},
    {"user_showAdsOver", acknowledgeAd},
};

} // namespace

std::span<const Command> giftCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
