/*
 * Checks the mages' ultimates, the wall with its shield, and the revive. SetUp fixes levels and
 * growth so that one ultimate hit deals DAMAGE and the wall has 2000 hit points. A test then
 * writes an effect into the mage's row, begins the battle, casts and compares damage, positions
 * and the pictures on screen. Table rows and worn equipment are set before begin(). Times are
 * checked in ticks, twenty to a second.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"

#include <set>

namespace pipwall {
namespace {

class UltimateTest : public Arena {
protected:
    /// 100 * 2 * 2.2 * 1.6 * 2: the level counts twice.
    static constexpr int DAMAGE = 1408;

    void SetUp() override
    {
        Arena::SetUp();
        GameModel* model = GameModel::shared();
        // Level 11 at a growth of 0.1 doubles a base value: 1 + 10 * 0.1 = 2.
        for (const int id : model->masters.ids())
            model->masters.edit(id, "masterLevel") = 11;
        for (const int element : ELEMENTS) {
            mageRow(element)["atkBase"] = 100;
            mageRow(element)["atkGrowth"] = 0.1;
            mageRow(element)["hpGrowth"] = 0.1;
            mageRow(element)["aoyiDamageRate"] = 1;
        }
    }

    void beginWith(int element, const std::string& effect)
    {
        mageRow(element)["aoyiEffect"] = json(effect);
        begin();
    }

    static void wear(int effect, int value) { GameModel::shared()->equipEffects.edit(effect) = jsonList(value); }
};

TEST_F(UltimateTest, EachFireWallPushesBackWhatIsInItsReach)
{
    beginWith(ELEMENT_FIRE, "[[1, 400, 0.5], [1, 600, 0.5]]");
    const auto near = spawn({300, 1200}), farther = spawn({600, 1600}), far = spawn({900, 1700});
    castUltimate(ELEMENT_FIRE);
    wait(3);
    // The nearest monster is caught by both walls, the next by the wider one alone. The pushed one
    // ends near y 1670, between the monster hit at 1600 and the one spared at 1700.
    EXPECT_EQ(damageOf(near), 2 * DAMAGE);
    EXPECT_NEAR(near->getPositionY(), 1670, 20);
    EXPECT_EQ(damageOf(farther), DAMAGE);
    EXPECT_EQ(damageOf(far), 0);
    EXPECT_EQ(mage(ELEMENT_FIRE)->getPower(), 0);
    EXPECT_FALSE(sees("fire_wave") || sees("1_mofazhen") || sees("fire_screen"));
}

TEST_F(UltimateTest, ThunderStrikesAsOftenAsTableAndEquipmentSay)
{
    config("lightCounts") = 5;
    wear(EQUIP_THUNDER_STRIKES, 2);
    beginWith(ELEMENT_THUNDER, "[1100, 1200]"); // larger than the field
    const auto monster = spawn();
    castUltimate(ELEMENT_THUNDER);
    wait(3.1f);
    // Five strikes from the table and two from the equipment.
    EXPECT_EQ(damageOf(monster), 7 * DAMAGE);
    EXPECT_FALSE(sees("leifada") || sees("leiguangping.png"));
}

TEST_F(UltimateTest, IceFreezesAlsoThoseWhoCameAfterTheCast)
{
    beginWith(ELEMENT_WATER, "[240, 240, 1, 0.1]");
    castUltimate(ELEMENT_WATER);
    Json::Value walker = dummy();
    walker["speed"] = 2;
    const auto monster = spawn(MID_FIELD, walker);
    await([&] { return monster->inSkillControl(); });
    EXPECT_EQ(damageOf(monster), DAMAGE);
    // Some 30 ticks at 2 a tick pass between the cast and the freeze.
    EXPECT_NEAR(monster->getPositionY(), 1540, 2);

    const float frozenAt = monster->getPositionY();
    // The freeze has to last about 40 ticks: still after 39, walking again after 43.
    ticks(39);
    EXPECT_EQ(monster->getPositionY(), frozenAt);
    ticks(4);
    EXPECT_LT(monster->getPositionY(), frozenAt);
}

TEST_F(UltimateTest, TheWindCarriesMonstersAndHurtsThemEachSecond)
{
    wear(EQUIP_WIND_TIME_PERCENT, 20);
    beginWith(ELEMENT_WIND, "[30, 30, 5, 20, 320, 380, 1000]");
    const auto monster = spawn({620, 1250});
    castUltimate(ELEMENT_WIND);
    // Five seconds and 20 percent more make six, or 120 ticks, so the wind still holds at this
    // tick and lets go at the next.
    ticks(120);
    EXPECT_TRUE(monster->getIsInWind());
    EXPECT_LT((monster->getPosition() - game().waitFor(byClass("AoYi")).node->getPosition()).length(), 250);
    ticks(1);
    EXPECT_FALSE(monster->getIsInWind() || sees("big_wind"));
    // Six seconds hold seven hits, since both ends of the span count.
    EXPECT_EQ(damageOf(monster), 7 * DAMAGE);
}

TEST_F(UltimateTest, TheEarthShieldTakesDamageFirstAndFallsWhenSpentOrOver)
{
    wear(EQUIP_SHIELD_PERCENT, 50);
    beginWith(ELEMENT_EARTH, "[1, 10]");
    ASSERT_EQ(battle->getWallHpMax(), 2000);
    castUltimate(ELEMENT_EARTH);
    // The shield is worth the wall's 2000 and 50 percent more, 3000, so one point is left. Of the
    // next 201 it takes that one, and the wall loses 200.
    battle->setHp(2999);
    EXPECT_EQ(battle->getShieldHp(), 1);
    battle->setHp(201);
    EXPECT_EQ(battle->getWallHp(), 1800);

    castUltimate(ELEMENT_EARTH); // while the old one is still sinking
    // Ten seconds after the second cast its shield must still be whole: the sinking of the old one
    // may not take it down.
    ticks(200);
    EXPECT_EQ(battle->getShieldHp(), 3000);
    EXPECT_EQ(count("soil_shiled") + count("5_mofazhen"), 2);
    wait(2);
    EXPECT_EQ(battle->getShieldHp(), 0);
    EXPECT_EQ(count("soil_shiled") + count("5_mofazhen"), 0);
}

TEST_F(UltimateTest, TheWallCrumblesByQuartersAndHealingDoesNotMendItsLook)
{
    begin();
    // Starting from 2000, the wall goes to 1501, 1500, 1000 and 500: a new look begins exactly at
    // three quarters, a half and a quarter.
    for (const auto& [damage, stage] : {std::pair{499, '1'}, {1, '2'}, {500, '3'}, {500, '4'}}) {
        battle->setHp(damage);
        EXPECT_TRUE(sees(std::string("battle_wall_") + stage + ".png")) << battle->getWallHp();
    }
    battle->addWallHp(5000);
    EXPECT_EQ(battle->getWallHp(), 2000);
    EXPECT_TRUE(sees("battle_wall_4.png"));
}

TEST_F(UltimateTest, EachOfTheTableDoesSomethingToACrowd)
{
    for (const int element : ELEMENTS) {
        begin();
        for (int i = 0; i < 12; ++i)
            spawn({220 + 200 * (i % 5), 1200 + 70 * i}, dummy(SLIME + i));
        battle->setHp(700);
        castUltimate(element);
        wait(0.6f);
        shot("ultimate_" + std::to_string(element));
        wait(1.2f);
        shot("ultimate_later_" + std::to_string(element));
        // The earth ultimate gives a shield instead of hurting monsters, hence the alternative.
        EXPECT_TRUE(battle->getShieldHp() > 0 || std::ranges::any_of(battle->getMonsters(), damageOf)) << element;
    }
}

TEST_F(UltimateTest, AllFiveAtOnceAreAllCastAndTheBattleGoesOn)
{
    begin();
    const auto monster = spawn();
    for (const int element : ELEMENTS)
        battle->doAoyiPre(mage(element)->getMasterId());
    // Five casts are asked for in one go, yet a single overlay may be open; the others wait their
    // turn.
    EXPECT_EQ(game().findAll(byClass("LayerColor")).size(), 1u);

    std::set<std::string> unseen{"fire_wave", "leifada", "shuifada", "big_wind", "soil_shiled"};
    // The effects need not be on screen together, so each is struck off when it is first seen.
    await([&] {
        for (const NodeInfo& node : game().nodes())
            unseen.erase(node.image);
        return unseen.empty();
    });
    EXPECT_FALSE(battle->isPaused() || isOpen("LayerColor"));
}

TEST_F(UltimateTest, WhatATableGivesNoTimeStillEnds)
{
    // Written before beginWith(), which starts the battle.
    mageRow(ELEMENT_EARTH)["aoyiEffect"] = json("[1, 0]");
    beginWith(ELEMENT_WIND, "[30, 30, 0, 20, 320, 380, 1000]");
    castUltimate(ELEMENT_WIND);
    castUltimate(ELEMENT_EARTH);
    const auto monster = spawn();
    monster->playIce(0, 0);
    monster->playAtkPlus(1, 0);
    monster->playTwist(0, 0, "jingji1");
    battle->blockMasterSkill(0);
    battle->blockMasterAtk("skill_hex", MID_FIELD, 0);
    // Durations of zero must neither leave an effect standing nor keep a mage blocked.
    wait(2);
    for (const char* sign :
         {"big_wind", "soil_shiled", "iceBuff", "atkBuff.png", "jingji1", "block.png", "lockAtkEffect"})
        EXPECT_FALSE(sees(sign)) << sign;
}

TEST_F(UltimateTest, AMageOfNoKnownElementNeitherStandsNorCasts)
{
    constexpr int STRANGER = 99;
    JsonTree& masters = GameModel::shared()->masters;
    Json::Value record = masters[masters.ids().front()].value();
    record["masterId"] = STRANGER;
    // One past the last element. The copied record is otherwise valid, so the type alone must keep
    // this mage from adding to the wall's 2000 or pausing the battle.
    record["masterType"] = ELEMENT_EARTH + 1;
    masters.edit(STRANGER) = record;
    begin();
    battle->doAoyiPre(STRANGER);
    EXPECT_EQ(battle->getWallHpMax(), 2000);
    EXPECT_FALSE(battle->isPaused());
}

TEST_F(UltimateTest, BuffCardsCastUltimatesWhichCountForTheFeats)
{
    beginWith(ELEMENT_WIND, "[30, 30, 0.1, 20, 320, 380, 1000]");
    // Elements count from 1, fire. The list holds three casts of wind and five of thunder, and
    // each of those two feats must be counted once.
    for (const int element : {4, 4, 4, 2, 2, 2, 2, 2, 1}) {
        battle->selectBuffInBattleOver(BUFF_FIRE_ULTIMATE + element - 1, 1);
        EXPECT_TRUE(game().sees(byClass("LayerColor")));
        // A cast pauses the battle, so the next card waits until it runs again.
        await([&] { return !battle->isPaused(); });
        ticks(5);
    }
    winAndReport();
    for (const int feat : {COUNTER_THUNDER_FEAT, COUNTER_WIND_FEAT})
        EXPECT_EQ(GameModel::shared()->achieves[feat]["achieveProcess"].asInt(), 1) << feat;
}

TEST_F(UltimateTest, AReviveRestoresWallAndMagesAndClearsTheWay)
{
    config("revivePushRange") = 700;
    begin();
    const auto frozen = spawn({300, 1100}), colossus = spawn({900, 1100}, dummy(400028));
    frozen->playIce(0, 60);
    battle->blockMasterSkill(60);
    // A missile already on its way to the wall; the full 2000 below shows that it does not harm
    // the restored wall.
    DiceBullet* spear = DiceBullet::createFromMonster(400002, 500, 1, DiceBullet::DEFAULT_FILE);
    spear->moveTo({620, 1100});
    battle->makeBullet(spear);
    // Damage equal to all that is left brings the wall down, and with it the offer to revive.
    battle->setHp(battle->getWallHp());
    tap("fuhuo_mianfeianniu.png");

    // A push of 700 takes both from 1100 towards 1800, the frozen one and the boss alike.
    await([&] { return frozen->getPositionY() > 1740 && colossus->getPositionY() > 1740; });
    wait(1);
    EXPECT_FALSE(frozen->inSkillControl() || sees("block.png"));
    EXPECT_EQ(battle->getWallHp(), 2000);
    // Unlike healing, the revive also brings back the look of the undamaged wall.
    EXPECT_TRUE(mage(ELEMENT_EARTH)->isCrazy() && sees("battle_wall_1.png") && sees("speedClock.png"));
}

} // namespace
} // namespace pipwall
