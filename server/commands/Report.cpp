#include "server/commands/Report.h"

#include "server/player/Career.h"

#include <algorithm>

namespace pipwall::server {

namespace {

/// A run of achievement types that battles count, and how far one battle can move each.
struct Counters {
    int first;
    int last;
    int most;
};

constexpr Counters COUNTERS[] = {
    {1, 25, 9999}, // merges, by element and pips
    {28, 28, 1},   // wins
    {41, 41, 999}, // bosses
    {59, 63, 1},   // hidden feats
};

/// Reads [[key, amount]...], where no key may come twice and no amount is negative.
std::map<int, int> readAmounts(Reader& args)
{
    std::map<int, int> amounts;
    for (const auto& [key, amount] : args.pairs())
        require(amount >= 0 && amounts.emplace(key, amount).second, Result::ImplausibleReport);
    return amounts;
}

Reward readRewardElements(Request& request, const Reward& limit)
{
    Reader& args = request.args;
    Reward reward{args.integer(), args.integer()};
    for (const auto& [item, count] : readAmounts(args))
        reward.addItem(item, count);
    args.expect(0);
    require(reward.gold >= 0 && reward.diamonds >= 0 && reward.fitsWithin(limit), Result::ImplausibleReport);
    return reward;
}

void count(Request& request, int type, int amount)
{
    const auto covers = [&](const Counters& run) {
        return run.first <= type && type <= run.last && amount <= run.most;
    };
    require(std::ranges::any_of(COUNTERS, covers), Result::ImplausibleReport);
    if (!isAchievementOpen(request.player, request.rules, type))
        return;
    int& progress = request.player.achievements[type].progress;
    progress = cappedSum(progress, amount);
}

} // namespace

Reward readReward(Request& request, const Reward& limit)
{
    request.args.expect(4);
    return readRewardElements(request, limit);
}

Reward readRewardAndCounters(Request& request, const Reward& limit)
{
    request.args.expect(5);
    const Reward reward = readRewardElements(request, limit);
    require(std::ssize(reward.items) <= request.rules.maxItemKinds, Result::ImplausibleReport);
    for (const auto& [type, amount] : readAmounts(request.args))
        count(request, type, amount);
    return reward;
}

} // namespace pipwall::server
