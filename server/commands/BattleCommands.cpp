/*
 * Runs normal battles, sweeps and gold battles. Beginning a battle charges stamina or one of the
 * day's gold battles and records its kind in the player; the end command checks that kind, reads
 * the reported reward against a limit from the rules and clears the battle. A sweep does its work
 * in one request and leaves the recorded battle alone. Handlers throw to refuse, so whatever they
 * changed up to then is never saved.
 */
#include "server/commands/Commands.h"

#include "server/commands/Records.h"
#include "server/commands/Report.h"
#include "server/player/Timers.h"
#include "server/player/Tutorial.h"

#include <algorithm>

namespace pipwall::server {

namespace {

constexpr int GOLD_BATTLE_ID = 1;

void spendStamina(Request& request)
{
    Stock& stamina = request.player.stamina;
    require(stamina.count >= request.rules.battleStamina, Result::NoStamina);
    stamina.count -= request.rules.battleStamina;
    // Run after the stamina is taken so that nextAt, sent in the reply, matches the lowered count.
    catchUp(request.player, request.rules, request.now);
    request.reply.put(stamina.count, stamina.nextAt);
}

// A battle that is quit is never reported, so a new one simply takes its place.
void begin(Player& player, Battle battle)
{
    player.battle = battle;
    // Revives are limited per battle, so the count starts again with each one.
    player.revivesUsed = 0;
}

void finish(Request& request, const Reward& reward)
{
    request.player.battle = Battle::None;
    request.player.offerMultiplied(reward, request.rules.battleMultiplier);
}

// The tutorial enters its battle without asking.
bool isInNormalBattle(const Player& player)
{
    return player.battle == Battle::Normal || awaitsLesson(player, Lesson::FirstBattle);
}

void beginBattle(Request& request)
{
    spendStamina(request);
    begin(request.player, Battle::Normal);
    completeLesson(request.player, Lesson::BeginBattle);
}

void revive(Request& request)
{
    Player& player = request.player;
    require(isInNormalBattle(player), Result::NoBattle);
    // With maxRevives at 2, the third call raises the count to 3 and is refused before any
    // diamonds are paid.
    require(++player.revivesUsed <= request.rules.maxRevives, Result::NoneLeft);
    request.payDiamonds(request.rules.reviveDiamonds);
    request.reply.put(player.diamonds);
}

/// No request names the map that was played, so this is for the richest one that is open.
Reward battleLimit(const Player& player, const Rules& rules)
{
    Reward limit = rules.stages.at(player.stage).richestDrop;
    if (awaitsLesson(player, Lesson::FirstBattle))
        limit += rules.tutorialBattleDrop;
    return limit.times(rules.maxDropMultiplier);
}

/// Reads where the client now sees the first uncleared map.
void advance(Request& request)
{
    Player& player = request.player;
    // Read in a statement of its own because C++ leaves the evaluation order of function arguments
    // open, and the mode comes first in the request.
    const int mode = request.args.integer();
    const std::optional<int> stage = request.rules.stageOf(mode, request.args.integer());
    const int wave = request.args.integer();
    require(stage && *stage <= player.stageInReach() && wave >= 0, Result::ImplausibleReport);

    // An earlier stage comes from a client that missed a reply, and changes nothing.
    if (*stage > player.stage) {
        player.stage = *stage;
        // A newly reached stage starts at wave 1, whatever wave was reported.
        player.bestWave = 1;
    } else if (*stage == player.stage) {
        // In a stage of 10 waves with a best of 5, a report of 14 counts as 10 and one of 3 leaves
        // the 5.
        player.bestWave = std::max(player.bestWave, std::min(wave, request.rules.stages[*stage].waves));
    }
}

void endBattle(Request& request)
{
    Player& player = request.player;
    require(isInNormalBattle(player), Result::NoBattle);
    // Taken before advance, which may raise the stage and with it the limit; the battle was fought
    // while the earlier stage was still the first uncleared one.
    const Reward limit = battleLimit(player, request.rules);
    advance(request);
    const Reward reward = readRewardAndCounters(request, limit);

    player.receive(reward);
    finish(request, reward);
    // Completed only now, as isInNormalBattle and battleLimit both ask whether this lesson is
    // still awaited.
    completeLesson(player, Lesson::FirstBattle);
    request.reply.put(player.gold, player.diamonds);
    writeProgress(request.reply, player, request.rules);
    writeItemGains(request.reply, player, reward);
}

void sweep(Request& request)
{
    // player.stage is the first uncleared stage, so at stage 0 this is -1 and there is nothing to
    // sweep.
    const int lastCleared = request.player.stage - 1;
    require(lastCleared >= 0, Result::NotYet);
    spendStamina(request);
    // The limit is a single richest drop, without the maxDropMultiplier that battles get.
    request.grant(readRewardAndCounters(request, request.rules.stages.at(lastCleared).richestDrop));
}

void readGoldBattleId(Request& request)
{
    require(request.args.integer() == GOLD_BATTLE_ID, Result::BadArgument);
}

void beginGoldBattle(Request& request)
{
    Player& player = request.player;
    readGoldBattleId(request);
    request.useOne(player.leftToday.goldBattles);
    begin(player, Battle::Gold);
    request.reply.put(GOLD_BATTLE_ID, player.leftToday.goldBattles);
}

void endGoldBattle(Request& request)
{
    readGoldBattleId(request);
    // finish clears the battle below, so the same gold battle cannot be reported twice.
    require(request.player.battle == Battle::Gold, Result::NoBattle);
    const Reward reward = readReward(request, request.rules.goldBattleDrop.times(request.rules.maxDropMultiplier));
    finish(request, reward);
    request.grant(reward);
}

void refreshGoldBattles(Request& request)
{
    DailyAllowance& left = request.player.leftToday;
    readGoldBattleId(request);
    if (left.goldBattles < request.rules.daily.goldBattles) { // midnight may have done it, unknown to the client
        request.useOne(left.goldBattleRefreshes);
        left.goldBattles = request.rules.daily.goldBattles;
    }
    // Sent whether or not a refresh was used, so a client with an outdated count is put right as
    // well.
    request.reply.put(GOLD_BATTLE_ID, left.goldBattles, left.goldBattleRefreshes);
}

constexpr Command COMMANDS[] = {
    {"user_battleBegin", beginBattle},
    {"user_battleRevive", revive},
    {"user_battleEnd", endBattle},
    {"user_battleSwap", sweep},
    {"user_specialBattleBegin", beginGoldBattle},
    {"user_specialBattleEnd", endGoldBattle},
    {"user_specialBattleRefresh", refreshGoldBattles},
};

} // namespace

std::span<const Command> battleCommands()
{
    // COMMANDS has static storage, so the span stays valid after the return.
    return COMMANDS;
}

} // namespace pipwall::server
