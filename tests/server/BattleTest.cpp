/*
 * Plays a client against a running server and checks how battles are started, reported,
 * multiplied, swept and revived. An edit first puts the stored player into a known state, commands
 * then go through accepted() or refusal(), and the reply, the pushes or the stored player are
 * compared. Expected values are worked out from the rules and the map tables, and time passes only
 * when a test moves `now`. Order matters: a battle must be open before it can be reported, and an
 * accepted report closes it.
 */
#include "ServerTest.h"

#include <json/json.h>

#include <fstream>

namespace pipwall::server {
namespace {

constexpr int WINS = 28;
constexpr int BOOK = 301001;
// Fills the five fields of an empty report: gold, diamonds, items, one more number and counters. A
// list is sent with its count in front, which is why calls that spell the fields out write a 5
// before them.
const Numbers NOTHING = {0, 0, 0, 0, 0};

class ServerBattle : public ServerTest {
protected:
    ServerBattle() { edit({pastTutorial()}); }

    // Fills the stamina up before each start, so a test can open several battles without being
    // refused for lack of it. Starting while another battle is open is allowed and replaces that
    // battle.
    void begin()
    {
        edit({[&](Player& p) { p.stamina.count = rules.stamina.capacity; }});
        accepted("user_battleBegin");
    }

    const int first = rules.firstMapId;
    // Inclusive. It is computed from first, which must stay declared above it because members are
    // initialised in declaration order. With first = 1 and 10 maps per mode it is 10.
    const int last = first + rules.mapsPerMode - 1;
};

/// The most gold that the monsters of a map hold, worked out from the table itself.
int goldOfMap(const std::string& table, int mapId)
{
    Json::Value maps;
    std::ifstream(ASSETS_FOLDER "/json/" + table) >> maps;
    int gold = 0;
    // A map id that the table lacks gives a null value, which has no elements, so the result is
    // then 0.
    for (const Json::Value& wave : maps[std::to_string(mapId)]) {
        for (const Json::Value& group : wave) {
            // Only the best gold entry of a group counts, not their sum: entries of 10 and 15 gold
            // with a cnt of 4 add 15 * 4 = 60. Drops of another kind count as 0.
            int most = 0;
            for (const Json::Value& drop : group["dropInfo"])
                most = std::max(most, drop[1] == 1 ? drop[3].asInt() : 0);
            gold += most * group["cnt"].asInt();
        }
    }
    return gold;
}

TEST_F(ServerBattle, StaminaIsSpentComesBackAndIsRefilled)
{
    const int full = rules.stamina.capacity;
    const int cost = rules.battleStamina;
    const int interval = rules.stamina.interval;
    const int refills = rules.daily.staminaRefills;
    // A refill at full stamina succeeds without using up one of the day's refills.
    EXPECT_THAT(accepted("user_fullPs"), ElementsAre(full, 0, refills));
    EXPECT_THAT(accepted("user_battleBegin"), ElementsAre(full - cost, START + interval));
    // Points come back at START + interval and START + 2 * interval. Spending again does not
    // restart the timer, so the next point stays due at START + 3 * interval.
    now += 2 * interval + 1;
    EXPECT_THAT(accepted("user_battleBegin"), ElementsAre(full - 2 * cost + 2, START + 3 * interval));
    // Long enough to fill up completely. At full stamina no timer is running, so this start sets a
    // new one, counted from now.
    now += full * interval;
    EXPECT_THAT(accepted("user_battleBegin"), ElementsAre(full - cost, now + interval));

    // Only the count is edited, so the timer of the last start keeps running. One second before it
    // is due, both a battle and a sweep are refused; the next second brings the single missing
    // point.
    edit({[&](Player& p) { p.stamina.count = cost - 1; }});
    now += interval - 1;
    EXPECT_EQ(int(refusal("user_battleBegin")), 100);
    EXPECT_EQ(refusal("user_battleSwap", NOTHING), Result::NoStamina);
    now += 1;
    EXPECT_THAT(accepted("user_battleBegin"), ElementsAre(0, now + interval));
    EXPECT_THAT(accepted("user_fullPs"), ElementsAre(full, 0, refills - 1));
    edit({[](Player& p) { p.stamina.count = p.leftToday.staminaRefills = 0; }});
    EXPECT_EQ(refusal("user_fullPs"), Result::NoneLeft);
}

TEST_F(ServerBattle, ReportPaysOnceAndIsMultipliedOnce)
{
    const Player before = player();
    // The client sends the shares on top of the one already paid: a multiplier of 3 is sent as 2.
    const int extra = rules.battleMultiplier - 1;
    const Pairs books = {{BOOK, 2}};
    EXPECT_EQ(refusal("user_timesReward", extra, 4, 0, 0, 0, 0), Result::AlreadyDone);
    begin();
    EXPECT_THAT(accepted("user_battleEnd", 1, first + 2, 1, 5, 50, 3, books, 0, Pairs{{1, 4}, {WINS, 1}}),
                ElementsAre(before.gold + 50, before.diamonds + 3, first + 2, 1, 0, 0, 1, _, BOOK, BOOK, 2, _));
    EXPECT_THAT(takePushes("achieve_updated").at(0).numbers(), ElementsAre(2, _, 1, 4, 0, _, WINS, 1, 0));
    EXPECT_EQ(refusal("user_battleEnd", 1, first + 2, 1, NOTHING), Result::NoBattle);

    // The extra must be exact and the sums must repeat the report, so one share or one gold more
    // is refused. The offer has to survive these refusals for the correct call that follows.
    EXPECT_EQ(refusal("user_timesReward", extra + 1, 4, 50, 3, books, 0), Result::BadArgument);
    EXPECT_EQ(refusal("user_timesReward", extra, 4, 51, 3, books, 0), Result::ImplausibleReport);
    // With a multiplier of 3, the reported 50 gold bring 100 more and 150 in all, and the two
    // books become six, four of them new.
    EXPECT_EQ(accepted("user_timesReward", extra, 4, 50, 3, books, 0),
              (Numbers{0, 50 * extra, before.gold + 50 * (extra + 1), 3 * extra, before.diamonds + 3 * (extra + 1), 1,
                       0, BOOK, BOOK, 2 * (extra + 1), 2 * extra, 0}));
    EXPECT_EQ(refusal("user_timesReward", extra, 4, 50, 3, books, 0), Result::AlreadyDone);
}

TEST_F(ServerBattle, ProgressMovesOneMapAtATimeThroughAllModes)
{
    struct Case {
        // Index of the map reached, counted on through the modes: with 10 maps per mode, 9 is the
        // last normal map and 10 the first hard one.
        int stage;
        Numbers report;   // mode, map, wave
        Numbers progress; // normal, best wave, hard, nightmare; empty when refused
    };
    const int maps = rules.mapsPerMode;
    const int waves = rules.stages.back().waves;
    // With stage 2 and a best wave of 4, wave 7 on the same map raises the best to 7 and wave 2
    // leaves it at 4. The next map starts over with the wave reported, an earlier map changes
    // nothing, and skipping one is refused. A mode opens from the last map of the mode before it,
    // and a wave beyond the last stage's count is cut down to that count.
    const Case cases[] = {
        {2, {1, first + 2, 7}, {first + 2, 7, 0, 0}},
        {2, {1, first + 2, 2}, {first + 2, 4, 0, 0}},
        {2, {1, first + 3, 1}, {first + 3, 1, 0, 0}},
        {2, {1, first + 1, 9}, {first + 2, 4, 0, 0}},
        {2, {1, first + 4, 1}, {}},
        {2, {2, first, 1}, {}},
        {2, {0, first, 1}, {}},
        {2, {1, INT32_MIN, 1}, {}},
        {maps - 1, {1, last + 1, 1}, {}},
        {maps - 1, {2, first, 1}, {last, 1, first, 0}},
        {2 * maps - 1, {3, first, 1}, {last, 1, last, first}},
        {3 * maps - 1, {3, last, waves + 5}, {last, waves, last, last}},
        {3 * maps - 1, {4, first, 1}, {}},
    };
    for (const auto& [stage, report, progress] : cases) {
        SCOPED_TRACE(testing::PrintToString(report));
        edit({withMapsCleared(stage), [](Player& p) { p.bestWave = 4; }});
        begin();
        if (progress.empty()) {
            EXPECT_EQ(refusal("user_battleEnd", report[0], report[1], report[2], NOTHING), Result::ImplausibleReport);
        } else {
            const Numbers reply = accepted("user_battleEnd", report[0], report[1], report[2], NOTHING);
            // Drops the two money totals in front and the empty item count at the end, which
            // leaves the four progress numbers.
            EXPECT_EQ(Numbers(reply.begin() + 2, reply.end() - 1), progress);
        }
    }
}

TEST_F(ServerBattle, ReportsStayWithinWhatTheOpenMapsCanDrop)
{
    const int gold = 2 * goldOfMap("mapWave.json", first + 1); // with the doubling buff
    const auto end = [&](int gold, int diamonds, const Pairs& items, const Pairs& counters) {
        return refusal("user_battleEnd", 1, first + 1, 1, 5, gold, diamonds, items, 0, counters);
    };
    // One battle serves all the refused reports and the accepted one at the end, so a refusal must
    // not close it.
    begin();
    for (const Result code :
         {end(gold + 1, 0, {}, {}), end(-1, 0, {}, {}), end(0, -1, {}, {}), end(0, 9999, {}, {}),
          end(0, 0, {{123, 1}}, {}), end(0, 0, {{BOOK, -1}}, {}), end(0, 0, {{BOOK, 9999}}, {}),
          end(0, 0, {{BOOK, 1}, {BOOK, 1}}, {}), end(0, 0, {}, {{WINS, 2}}), end(0, 0, {}, {{27, 1}})})
        EXPECT_EQ(code, Result::ImplausibleReport);

    // The total stops at INT32_MAX; plain addition would overflow here as soon as the gain is 2 or
    // more.
    edit({[](Player& p) { p.gold = INT32_MAX - 1; }});
    EXPECT_EQ(accepted("user_battleEnd", 1, first + 1, 1, Numbers{gold, 0, 0, 0, 0}).at(0), INT32_MAX);
    EXPECT_EQ(player().gold, INT32_MAX);
}

TEST_F(ServerBattle, SweepIsForClearedMapsWithoutBuffs)
{
    const Player before = player();
    // A sweep is held to the plain table value, without the factor of two that a battle's limit
    // has.
    const int gold = goldOfMap("mapWave.json", first);
    EXPECT_EQ(refusal("user_battleSwap", Numbers{gold + 1, 0, 0, 0, 0}), Result::ImplausibleReport);
    // Stamina is charged once, although a refused sweep came first: a refusal costs nothing.
    const Numbers stamina = {rules.stamina.capacity - rules.battleStamina, int(START) + rules.stamina.interval};
    EXPECT_EQ(accepted("user_battleSwap", 5, gold, 0, 0, 0, Pairs{{WINS, 1}}),
              stamina + moneyBlock(gold, before.gold + gold, 0, before.diamonds));
    EXPECT_EQ(player().achievements.at(WINS).progress, 1);
    edit({withMapsCleared(0)});
    EXPECT_EQ(refusal("user_battleSwap", NOTHING), Result::NotYet);
}

TEST_F(ServerBattle, UnlockCheckComesBeforeItsReportAndThatBattleCounts)
{
    // An empty optional compares less than any number, so rows without a condition are passed over
    // and the dereference below is valid. The value must exceed 1 because the test starts with
    // maps - 1 cleared, and a sweep needs at least one cleared map.
    const auto locked = std::ranges::find_if(rules.achievements, [](const auto& row) { //
        return row.second.mapsToUnlock > 1;
    });
    ASSERT_NE(locked, rules.achievements.end());
    const int type = locked->first;
    const int maps = *locked->second.mapsToUnlock;
    edit({withMapsCleared(maps - 1)});
    takePushes("achieve_unlocked");

    // Without an open battle the claim to have reached the map is refused. The sweep after it is
    // accepted, but its count for the still locked achievement is dropped.
    EXPECT_EQ(refusal("achieve_checkUnlock", 1, first + maps), Result::ImplausibleReport);
    accepted("user_battleSwap", 5, 0, 0, 0, 0, Pairs{{type, 1}});
    EXPECT_FALSE(player().achievements.contains(type));
    begin();
    // The check unlocks the achievement while the battle is still open, so the report that follows
    // already counts for it. That report must not announce the unlock a second time.
    EXPECT_THAT(accepted("achieve_checkUnlock", 1, first + maps), IsEmpty());
    EXPECT_THAT(Reader(takePushes("achieve_unlocked").at(0).body).integers(), testing::Contains(type));
    accepted("user_battleEnd", 1, first + maps, 1, 5, 0, 0, 0, 0, Pairs{{type, 1}});
    EXPECT_EQ(player().achievements.at(type).progress, 1);
    EXPECT_THAT(takePushes("achieve_unlocked"), IsEmpty());
}

TEST_F(ServerBattle, RevivesCostDiamondsAndAreCountedPerBattle)
{
    edit({rich()});
    EXPECT_EQ(refusal("user_battleRevive"), Result::NoBattle);
    int diamonds = player().diamonds;
    // A new start replaces the open battle and resets the number of revives, while the diamonds
    // keep falling: 2 revives at 10 diamonds each cost 40 over both battles.
    for (int battle = 0; battle < 2; ++battle) { // the first one is quit, with no report
        begin();
        for (int revive = 0; revive < rules.maxRevives; ++revive)
            EXPECT_THAT(accepted("user_battleRevive"), ElementsAre(diamonds -= rules.reviveDiamonds));
        EXPECT_EQ(refusal("user_battleRevive"), Result::NoneLeft);
    }
    edit({[&](Player& p) { p.diamonds = rules.reviveDiamonds - 1; }});
    begin();
    EXPECT_EQ(refusal("user_battleRevive"), Result::NotEnoughDiamonds);
}

TEST_F(ServerBattle, GoldBattleHasItsOwnAllowanceAndLimit)
{
    const Player before = player();
    const int gold = 2 * goldOfMap("mapWaveSpecial.json", 600001);
    const int challenges = rules.daily.goldBattles;
    begin();
    EXPECT_EQ(refusal("user_specialBattleEnd", 1, Numbers{1, 0, 0, 0}), Result::NoBattle);
    EXPECT_EQ(refusal("user_specialBattleBegin", 2), Result::BadArgument);
    // The first start replaces the normal battle opened above, which can then no longer be
    // reported. The start refused for lack of challenges leaves the last gold battle open, and the
    // report below depends on that.
    for (int left = challenges - 1; left >= 0; --left)
        EXPECT_THAT(accepted("user_specialBattleBegin", 1), ElementsAre(1, left));
    EXPECT_EQ(refusal("user_specialBattleBegin", 1), Result::NoneLeft);
    EXPECT_EQ(refusal("user_battleEnd", 1, first + 2, 1, NOTHING), Result::NoBattle);
    EXPECT_EQ(refusal("user_specialBattleEnd", 1, Numbers{gold + 1, 0, 0, 0}), Result::ImplausibleReport);
    EXPECT_EQ(accepted("user_specialBattleEnd", 1, Numbers{gold, 0, 0, 0}),
              moneyBlock(gold, before.gold + gold, 0, before.diamonds));
    accepted("user_timesReward", rules.battleMultiplier - 1, Numbers{gold, 0, 0, 0});

    // A refresh restores the full number of challenges and is itself limited by a separate daily
    // count.
    EXPECT_THAT(accepted("user_specialBattleRefresh", 1),
                ElementsAre(1, challenges, rules.daily.goldBattleRefreshes - 1));
    edit({[](Player& p) { p.leftToday = {}; }});
    EXPECT_EQ(refusal("user_specialBattleRefresh", 1), Result::NoneLeft);
}

} // namespace
} // namespace pipwall::server
