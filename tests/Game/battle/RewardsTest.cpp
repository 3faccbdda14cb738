/*
 * Checks what a battle pays and reports. One test rolls drops into a growing tree of rewards, the
 * next turns such a tree and the battle's counters into the array that is reported, and the last
 * works out the furthest map reached. They call these functions directly, without begin(), and use
 * Arena for its tables and player data.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/battle/MapProgress.h"

namespace pipwall {
namespace {

using RewardsTest = Arena;

TEST_F(RewardsTest, TenDropsAddUpAsTheirTableSays)
{
    // Applies to kind 2, the diamonds; kind 1 in the cases stays without a bonus.
    setAchievement(ACHIEVE_DIAMOND_PERCENT, 50);
    // An entry starts with its weight and kind and ends with the least and greatest amount; kind 3
    // has an item id in between. The final 2 passed to rollDrop() doubles each drop, after
    // rounding: 3 + 1.5 becomes 5, and 5 * 2 * 10 drops make 100.
    const std::pair<const char*, const char*> cases[] = {
        {"[[1, 1, 10, 10]]", R"({"1": 200})"},
        {"[[1, 1, 10, 10], [1, 2, 1, 1]]", R"({"1": 200})"}, // the first entry takes one draw from the last
        {"[[1, 2, 3, 3]]", R"({"2": 100})"},                 // 3 + 1.5, rounded up
        {"[[1, 3, 301001, 1, 1]]", R"({"3": {"301001": 20}})"},
        {"[[1, 1, 10, 9]]", R"({"1": 200})"}, // an empty range
        {"[[0, 9, 1, 1]]", "null"},           // no weight, and no known kind
    };
    for (const auto& [table, expected] : cases) {
        JsonTree rewards, want;
        for (int drop = 0; drop < 10; ++drop)
            rollDrop(json(table), rewards, 2);
        want.parse(expected);
        EXPECT_EQ(rewards.value(), want.value()) << table;
    }
}

TEST_F(RewardsTest, TheReportKeepsOnlySomeItemKindsAndWritesZeroForNothing)
{
    config("dropTypeMax") = 2;
    EXPECT_EQ(withCounters(makeRewardArray({}), {}).value(), json("[0, 0, 0, 0, 0]"));

    const JsonTree report = withCounters(makeRewardArray(json(R"({"1": 5, "2": 6, "3": {"7": 7, "8": 8, "9": 9}})")),
                                         json(R"({"3": 4, "28": 1})"));
    EXPECT_EQ(report[0].asInt(), 5);
    EXPECT_EQ(report[1].asInt(), 6);
    ASSERT_EQ(report[2].size(), 2);
    EXPECT_LT(report[2][0][0].asInt(), report[2][1][0].asInt());
    // Which two of the three items survive is left open. Ids equal amounts in the input, so this
    // shows that the pairs were not mixed up.
    EXPECT_EQ(report[2][1][0].asInt(), report[2][1][1].asInt());
    // The keys are ordered as text, which puts "28" before "3".
    EXPECT_EQ(report[4].value(), json("[[28, 1], [3, 4]]"));
}

TEST_F(RewardsTest, TheReportedProgressIsAlwaysTheFrontier)
{
    constexpr int FIRST = 900001, LAST = 900010;
    struct Case {
        int normal, hard, nightmare, mode, map;
        bool won;
        MapProgress expected;
        int modeAfter;
    };
    // Losing on the furthest map reports the new wave 7, while replaying an older map reports the
    // stored best wave 4. A win on the furthest map leads to wave 1 of the next, or of the next
    // mode after the last map. The mode switches only when that next mode had no progress yet.
    const Case cases[] = {
        {900003, 0, 0, 1, 900003, false, {1, 900003, 7}, 1}, {900003, 0, 0, 1, FIRST, false, {1, 900003, 4}, 1},
        {900003, 0, 0, 1, FIRST, true, {1, 900003, 4}, 1},   {900003, 0, 0, 1, 900003, true, {1, 900004, 1}, 1},
        {LAST, 0, 0, 1, LAST, true, {2, FIRST, 1}, 2},       {LAST, 900002, 0, 1, LAST, true, {2, 900002, 4}, 1},
        {LAST, LAST, 0, 2, LAST, true, {3, FIRST, 1}, 3},    {LAST, LAST, LAST, 3, LAST, true, {3, LAST, 7}, 3},
    };
    GameStatic* tables = GameStatic::shared();
    JsonTree& player = GameModel::shared()->userData;
    for (const Case& c : cases) {
        player.edit("user_mapProgress") = c.normal;
        player.edit("user_hardMapProgress") = c.hard;
        player.edit("user_nightMareMapProgress") = c.nightmare;
        player.edit("user_bestWave") = 4;
        // Set again for each case, because the call under test may have changed the mode.
        tables->setCurrentMapMode(c.mode);
        tables->setCurrentMapId(c.map);
        EXPECT_EQ(advanceMapProgress(c.won, 7), c.expected) << "case " << &c - cases;
        EXPECT_EQ(tables->getCurrentMapMode(), c.modeAfter) << "case " << &c - cases;
    }
    EXPECT_TRUE(tables->getIsHardModeFirstOpen());
    EXPECT_TRUE(tables->getIsNightMareModeFirstOpen());
}

} // namespace
} // namespace pipwall
