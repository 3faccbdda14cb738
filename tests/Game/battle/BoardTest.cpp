/*
 * Checks the battle board in the running game: buying dice with coins, merging them by finger or
 * automatically, what achievements add, and how the sweep over the rows fires and charges the
 * mages. The two fixtures add small readings to Arena. Settings such as prices and achievements go
 * in before build() or begin(), so that the new battle starts with them. The tests then place dice
 * and monsters, step time and compare exact counts. Those that loop over cases start a fresh
 * battle each round.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

class BoardTest : public Arena {
protected:
    int diceOnBoard() const { return BOARD_SIZE * BOARD_SIZE - static_cast<int>(battle->freeCells.size()); }
    int progressOf(int type) const { return GameModel::shared()->achieves[type]["achieveProcess"].asInt(); }
};

TEST_F(BoardTest, CoinsBuyRollsAtARisingPrice)
{
    struct Case {
        int base;
        double rate;
        int coins, rolls, left, nextCost;
    };
    // The price grows by base times rate with each roll, fractions dropped. 30 coins pay 10 and
    // 15, which leaves 5 towards 20; 23 coins pay 10 and 13, and the next roll costs 16. A price
    // of 0 is raised to 1, so 3 coins buy 3 rolls.
    for (const Case& c : {Case{10, 0.5, 30, 2, 5, 20}, Case{10, 0.33, 23, 2, 0, 16}, Case{0, 0, 3, 3, 0, 1}}) {
        config("rollDiceCostBase") = c.base;
        config("rollDiceCostRate") = c.rate;
        config("battleCoin") = c.coins;
        build();
        EXPECT_EQ(battle->diceCount, c.rolls);
        EXPECT_EQ(battle->coinBar->getProgress(), c.left);
        EXPECT_EQ(battle->coinBar->getProgressMax(), c.nextCost);
    }
}

TEST_F(BoardTest, ADieMergesOnlyIntoItsLike)
{
    struct Case {
        int pips, otherElement, otherPips;
        bool merges;
    };
    // Two fives make a six, but sixes are the limit, and a difference in element or in pips
    // prevents a merge.
    for (const Case& c : {Case{5, 1, 5, true}, Case{6, 1, 6, false}, Case{2, 2, 2, false}, Case{2, 1, 3, false}}) {
        begin();
        const RefPtr<DiceItem> mover = put(0, 0, ELEMENT_FIRE, c.pips);
        const DiceItem* target = put(4, 4, c.otherElement, c.otherPips);
        // Cells lie 165 apart. The drops are on the die's own cell, on an empty cell, 86 to the
        // right of the target's centre and so just past its half width, and far above the board.
        // Each must send the die home.
        for (const Vec2 nowhere : {Vec2{290, 184}, Vec2{620, 514}, Vec2{1036, 844}, Vec2{620, 1500}})
            dragDice(mover, nowhere);
        EXPECT_EQ(mover->getPosition(), Vec2(290, 184));

        dragDice(mover, {950, 844});
        // The bool adds one pip exactly when a merge is due.
        EXPECT_EQ(target->getNum(), c.otherPips + c.merges);
        EXPECT_EQ(diceOnBoard(), c.merges ? 1 : 2);
        EXPECT_EQ(diceAt(0, 0) == nullptr, c.merges);
    }
}

TEST_F(BoardTest, RollsWaitForAFreeCell)
{
    begin();
    DiceItem* mover = put(0, 0, ELEMENT_WIND, 4);
    const DiceItem* target = put(1, 0, ELEMENT_WIND, 4);
    // Two dice leave 23 cells free, so 23 of the 25 rolls land and 2 wait.
    battle->selectBuffInBattleOver(BUFF_EXTRA_DICE, 25);
    wait(12);
    EXPECT_EQ(diceOnBoard(), 25);
    EXPECT_EQ(battle->diceCount, 2);

    dragDice(mover, target->getPosition());
    wait(1);
    // The merge empties this cell and one waiting roll fills it. At most 2 pips shows that it is a
    // new die, not the four that was dragged away.
    ASSERT_TRUE(diceAt(0, 0));
    EXPECT_LE(diceAt(0, 0)->getNum(), 2);
    EXPECT_EQ(battle->diceCount, 1);
}

TEST_F(BoardTest, AutomaticMergingTakesTheSmallestPairFirstAndMovesItUnderItsMage)
{
    config("autoCombineInterval") = 0.01; // less than a tick
    setWaves(jsonList(jsonList(dummy())));
    build();
    put(1, 1, ELEMENT_WATER, 3);
    put(4, 1, ELEMENT_WATER, 3);
    put(3, 2, ELEMENT_FIRE, 1);
    put(0, 3, ELEMENT_FIRE, 1);
    put(2, 0, ELEMENT_EARTH, 6);
    put(2, 4, ELEMENT_EARTH, 6);
    battle->selectBuffBeforeBattleOver(BUFF_AUTO_COMBINE, 1);

    // The fire ones go first and leave their two in column 0, fire's own, which brings six dice to
    // five. The water threes follow and make it four. The earth sixes stay, being at the limit.
    await([&] { return diceOnBoard() == 5; });
    EXPECT_EQ(diceAt(3, 2), nullptr);
    EXPECT_EQ(diceAt(0, 3)->getNum(), 2);
    wait(3);
    EXPECT_EQ(diceOnBoard(), 4);

    DiceItem* first = put(0, 0, ELEMENT_WIND, 1);
    const DiceItem* second = put(1, 0, ELEMENT_WIND, 1);
    dragDice(first, second->getPosition());
    EXPECT_EQ(diceOnBoard(), 6) << "the board takes no touches while the switch is on";
    tap("zidonghecheng_kai.png");
    dragDice(first, second->getPosition());
    EXPECT_EQ(diceOnBoard(), 5);
}

TEST_F(BoardTest, AnAutomaticMergeMayTakeTheDieUnderTheFinger)
{
    setWaves(jsonList(jsonList(dummy())));
    build();
    // Copied as a position, since the die itself is gone once the automatic merge has used it.
    const Vec2 held = put(3, 2, ELEMENT_FIRE, 1)->getPosition();
    const DiceItem* target = put(0, 3, ELEMENT_FIRE, 1);
    game().finger().press(held);
    game().step();
    battle->selectBuffBeforeBattleOver(BUFF_AUTO_COMBINE, 1);
    await([&] { return target->getNum() == 2; });

    // The finger now holds a die that no longer exists, so its release on the target must not add
    // a second pip.
    game().finger().move(target->getPosition());
    game().finger().release(target->getPosition());
    wait(1);
    EXPECT_EQ(target->getNum(), 2);
    EXPECT_EQ(diceOnBoard(), 1);
}

TEST_F(BoardTest, AchievementsGiveDiceAndPowerAtTheStart)
{
    setAchievement(ACHIEVE_WATER_DIE, 1);
    setAchievement(ACHIEVE_THUNDER_FULL_POWER, 1);
    build();
    EXPECT_EQ(diceOnBoard(), 1);
    // Water's column is the middle one: 290 + 2 * 165 = 620.
    EXPECT_EQ(game().waitFor(byImage("dice_3_1.png")).rect.center().x, 620);
    for (const int element : ELEMENTS)
        EXPECT_EQ(mage(element)->isCrazy(), element == ELEMENT_THUNDER);

    // More dice than the board has cells: it fills up at 25.
    setAchievement(ACHIEVE_RANDOM_DICE, 30);
    build();
    EXPECT_EQ(diceOnBoard(), 25);
}

TEST_F(BoardTest, AWinReportsItsMergesBossesAndFeats)
{
    begin();
    // Every merge starts from cell (0, 0), which the one before has left empty again.
    const auto merge = [&](int column, int row, int element, int pips) {
        const Vec2 target = put(column, row, element, pips)->getPosition();
        dragDice(put(0, 0, element, pips), target);
    };
    for (int row = 0; row < 4; ++row)
        merge(1, row, ELEMENT_FIRE, 2); // one short of the fire feat
    for (int row = 0; row < 5; ++row)
        merge(4, row, ELEMENT_WATER, 1); // the water feat, and the earth column full of twos
    // A fifth fire merge, but the water merges came between. The feat needs them in a row, so it
    // stays at 0.
    merge(1, 4, ELEMENT_FIRE, 2);
    merge(2, 0, ELEMENT_WIND, 5);
    // The full amount fells each monster, yet only the boss adds to the boss count.
    spawn(MID_FIELD, dummy(BOSS))->setHp(FULL_HP);
    spawn()->setHp(FULL_HP);
    winAndReport();

    // Eleven merges were made: five of water ones, five of fire twos and one of wind fives, in
    // line with the counts 5, 5 and 1.
    const std::pair<int, int> expected[] = {{2, 5},
                                            {6, 5},
                                            {15, 1},
                                            {COUNTER_WINS, 1},
                                            {COUNTER_BOSS_KILLS, 1},
                                            {COUNTER_FIRE_FEAT, 0},
                                            {COUNTER_WATER_FEAT, 1},
                                            {COUNTER_EARTH_FEAT, 1}};
    for (const auto& [type, progress] : expected)
        EXPECT_EQ(progressOf(type), progress) << "achievement " << type;
}

class SweepTest : public Arena {
protected:
    int ticksOfNextRow()
    {
        int elapsed = 0;
        // The limit of 100 ticks makes a stalled sweep fail the comparison instead of looping
        // forever.
        for (const int row = battle->swapRow; battle->swapRow == row && elapsed < 100; ++elapsed)
            ticks(1);
        return elapsed;
    }
};

TEST_F(SweepTest, ARowTakesTwentyTicksLessTheBonus)
{
    // A bonus of 10 percent cuts 20 ticks to 18, and the speed-up halves that to 9. At 100 percent
    // nothing would be left, so a row keeps a minimum of one tick.
    for (const auto& [bonus, normal, spedUp] : {std::tuple{0, 20, 10}, {10, 18, 9}, {100, 1, 1}}) {
        setAchievement(ACHIEVE_SWEEP_PERCENT, bonus);
        begin();
        // The sweep starts at row 3, runs down to -1 and wraps round, five rows in all.
        for (const int nextRow : {2, 1, 0, -1, 3}) {
            EXPECT_EQ(ticksOfNextRow(), normal);
            EXPECT_EQ(battle->swapRow, nextRow);
        }
        battle->updateSwapSpeedUpRateByBuff(10);
        EXPECT_EQ(ticksOfNextRow(), normal) << "the row under way keeps its pace";
        EXPECT_EQ(ticksOfNextRow(), spedUp);
    }
}

TEST_F(SweepTest, ASpeedUpCountsItsSecondsDownAndGoes)
{
    begin();
    battle->updateSwapSpeedUpRateByBuff(10);
    // The countdown starts with the next row, so it still shows the full 10 seconds here. At 20
    // ticks a second it lasts 200 ticks: the 100, 99 and 1 below.
    ticksOfNextRow();
    EXPECT_TRUE(seesText("10.0"));
    ticks(100);
    EXPECT_TRUE(seesText("5.0"));
    ticks(99);
    EXPECT_TRUE(sees("speedClock.png"));
    ticks(1);
    EXPECT_FALSE(sees("speedClock.png"));
}

TEST_F(SweepTest, EachCellChargesItsMageButOnlyWhileThereIsATarget)
{
    config("powerBase") = 10;
    config("powerRate") = 0.5;
    begin();
    battle->plainShots = true;
    put(0, 2, ELEMENT_FIRE, 3);
    put(1, 2, ELEMENT_FIRE, 3);
    // Nothing to shoot at yet, so this row must charge nobody. It also brings the sweep to row 2,
    // where the dice lie.
    ticksOfNextRow();
    EXPECT_EQ(mage(ELEMENT_FIRE)->getPower(), 0);

    spawn();
    ticksOfNextRow();
    // An empty cell gives the base of 10, as water's does. Three pips give 30, as the fire die in
    // thunder's column does, and a die under its own mage gives half as much again, 45.
    EXPECT_EQ(mage(ELEMENT_FIRE)->getPower(), 45);
    EXPECT_EQ(mage(ELEMENT_THUNDER)->getPower(), 30);
    EXPECT_EQ(mage(ELEMENT_WATER)->getPower(), 10);
}

TEST_F(SweepTest, EveryShotLeavesEvenAtTheFastestSweep)
{
    setAchievement(ACHIEVE_SWEEP_PERCENT, 50);
    config("powerBase") = 100; // so that both attack animations come up
    begin();
    battle->plainShots = true;
    const auto monster = spawn();
    // Rows now take 5 ticks: 20 halved by the bonus and again by the speed-up. Its 60 seconds far
    // outlast the 20 rows.
    battle->updateSwapSpeedUpRateByBuff(60);
    for (int row = 0; row < 20; ++row)
        ticksOfNextRow();
    // Stops new shots after 20 rows, and the wait lets those in flight land. All 20 * 5 = 100 must
    // have hit, so a single lost shot shows in the damage.
    battle->plainShots = false;
    wait(3);
    EXPECT_EQ(damageOf(monster), 20 * BOARD_SIZE * battle->getGrayDiceDamage());
}

} // namespace
} // namespace pipwall
