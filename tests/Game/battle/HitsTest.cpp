/*
 * Checks what dice do when they hit: damage, blast, chain, slow, repel and thorns, and how their
 * bullets fly. A test first writes its numbers into the shared tables and talents, then begins the
 * battle, spawns monsters and has one mage fire. fire() returns with bullets still in flight,
 * shoot() when they are gone, and the test then compares damage and positions. A monster's setHp()
 * takes its argument off as damage; it does not assign a value.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "engine/render/Sprite.h"

#include <set>

namespace pipwall {
namespace {

class HitsTest : public Arena {
protected:
    /// Every die of one pip then deals 1000, under any mage.
    void SetUp() override
    {
        Arena::SetUp();
        // At a rate of zero the element adds nothing to the damage, which leaves 600 + 400 = 1000.
        config("elementBuffRate") = 0;
        for (const int element : ELEMENTS) {
            mageRow(element)["atkBase"] = 600;
            diceRow(element, 1)["atkBase"] = 400;
        }
    }

    static Json::Value& diceRow(int element, int pips)
    {
        return GameStatic::shared()->diceCfg.edit(cellKey(element, pips));
    }

    /// Has the middle mage fire a die, and steps until its bullets are under way.
    void fire(int element, int pips = 1)
    {
        // Earlier bullets must be gone first, or the wait at the end would be met by one of them.
        await([&] { return battle->getBullets().empty(); });
        game().step();
        mage(ELEMENT_WATER)->attack(pips, element);
        await([&] { return !battle->getBullets().empty(); });
    }

    void shoot(int element, int pips = 1)
    {
        fire(element, pips);
        await([&] { return battle->getBullets().empty(); });
    }
};

TEST_F(HitsTest, DamageFollowsLevelsElementTalentMapAndBuff)
{
    GameModel* model = GameModel::shared();
    // The loop walks a temporary JsonTree, so edit() does not write to the tree under iteration.
    for (JsonView master : JsonTree(model->masters))
        model->masters.edit(master["masterId"].asInt(), "masterLevel") = 3;
    model->diceLevels.edit(ELEMENT_WATER) = 5;
    // Growth counts the levels above the first: the mage at level 3 has 600 * (1 + 2 * 0.25) =
    // 900, the die at level 5 has 400 * (1 + 4 * 0.125) = 600.
    mageRow(ELEMENT_WATER)["atkGrowth"] = 0.25;
    mageRow(ELEMENT_WATER)["hpGrowth"] = 0.5;
    diceRow(ELEMENT_WATER, 1)["atkGrowth"] = 0.125;
    // Has to follow the edits of the one-pip row, whose base of 400 and growth it takes over.
    diceRow(ELEMENT_WATER, 2) = diceRow(ELEMENT_WATER, 1);
    config("elementBuffRate") = 0.25;
    config("grayDamageRate") = 0.125;
    setTalent(ELEMENT_WATER, TALENT_ATK_PERCENT, 150);
    GameStatic::shared()->mapCfg.edit(MAP, "mapEffect") = jsonList(ELEMENT_WATER, 25, 0, 0);
    begin();
    EXPECT_EQ(mage(ELEMENT_WATER)->getHp(), 400);
    EXPECT_EQ(mage(ELEMENT_WATER)->getGrayDiceDamage(), 439); // (900 + 600) * 1.25 * 1.5 * 1.25 / 8
    EXPECT_LT(battle->getGrayDiceDamage(), 439);

    const auto monster = spawn();
    battle->selectBuffInBattleOver(BUFF_FIRE_ATK + 2, 100);
    // Two pips raise the element's factor from 1.25 to 1.5. The exact product is 8437.5, and the
    // half is dropped.
    shoot(ELEMENT_WATER, 2);
    EXPECT_EQ(damageOf(monster), 8437); // (900 + 600) * 1.5 * 1.5 * 1.25 * 2
    // A fire die from the same mage keeps her 900 and the doubling by the buff, but loses the
    // factors tied to water: element, talent and map.
    shoot(ELEMENT_FIRE);
    EXPECT_EQ(damageOf(monster), 8437 + 2600); // (900 + 400) * 2
}

TEST_F(HitsTest, ABlastReachesOnlyLaterMonsters)
{
    setTalent(ELEMENT_FIRE, TALENT_BLAST_SIZE, jsonList(600, 600));
    begin();
    // The first and third stand 150 to either side of x 620, both at y 1650, so the order of
    // spawning is what tells them apart. The last is out of the blast's reach.
    const auto earlier = spawn({770, 1650}), hit = spawn(), later = spawn({470, 1650}), far = spawn({150, 2000});
    shoot(ELEMENT_FIRE);
    EXPECT_THAT((std::array{damageOf(earlier), damageOf(hit), damageOf(later), damageOf(far)}),
                testing::ElementsAre(0, 1000, 1000, 0));
}

TEST_F(HitsTest, LightningPassesToTheWeakestAndChainsToItsNearestNeighbours)
{
    setTalent(ELEMENT_THUNDER, TALENT_CHAIN_LINKS, 3);
    setTalent(ELEMENT_THUNDER, TALENT_CHAIN_DECAY, 20);
    begin();
    const auto inTheWay = spawn({620, 1200}), third = spawn({200, 1900}), first = spawn({820, 1900}),
               second = spawn({320, 1900}), weakest = spawn({620, 1900});
    // One point of damage makes this the weakest, so the bolt has to pass over the monster at y
    // 1200.
    weakest->setHp(1);
    fire(ELEMENT_THUNDER);
    // One point is already missing, so the bolt has struck once the damage exceeds 1. Waiting for
    // the bullets to vanish instead could miss the lightning that is counted next.
    await([&] { return damageOf(weakest) > 1; });
    EXPECT_EQ(game().findAll(byClass("Sprite").inside(byClass("Lighting"))).size(), 3u);
    shot("lightning_chain");
    // Each link keeps 80 percent of the one before: 1000, 800, 640, 512. The three links are then
    // used up.
    EXPECT_THAT((std::array{damageOf(weakest), damageOf(first), damageOf(second), damageOf(third), damageOf(inTheWay)}),
                testing::ElementsAre(1001, 800, 640, 512, 0));
}

TEST_F(HitsTest, WaterSlowsAndDispels)
{
    setTalent(ELEMENT_WATER, TALENT_SLOW_PERCENT, 50);
    setTalent(ELEMENT_WATER, TALENT_DISPEL_CHANCE, 100);
    // The slow lasts three seconds, which the wait(3) below outlasts.
    diceRow(ELEMENT_WATER, 1)["atkEffect"][1] = 3;
    begin();
    Json::Value walker = dummy();
    walker["speed"] = 4;
    const auto monster = spawn({620, 2000}, walker);
    monster->addHpShield(50);
    monster->playAtkPlus(1, 60);
    // Monsters walk towards smaller y, so a positive result is the distance covered towards the
    // wall in one tick.
    const auto pace = [&] {
        const float before = monster->getPositionY();
        ticks(1);
        return before - monster->getPositionY();
    };

    shoot(ELEMENT_WATER);
    // The shield is worth 50 percent of the hit points and would have swallowed the hit, so the
    // full 1000 shows that it was dispelled before the damage was dealt.
    EXPECT_EQ(damageOf(monster), 1000);
    EXPECT_EQ(monster->getRealAtk(), 10);
    EXPECT_EQ(pace(), 2);
    // Had this slow been accepted, its 60 seconds would still hold the monster back at the last
    // check.
    monster->playSlow(0.75f, 60, 0, false);
    EXPECT_EQ(pace(), 2) << "a slow of a lower level changes nothing";
    wait(3);
    EXPECT_EQ(pace(), 4);
}

TEST_F(HitsTest, WindRepelsAChanterBeforeAnyoneElse)
{
    setTalent(ELEMENT_WIND, TALENT_REPEL_CHANCE, 100);
    diceRow(ELEMENT_WIND, 1)["atkEffect"][1] = 80;
    begin();
    const auto inTheWay = spawn({620, 1200}), chanter = spawn(MID_FIELD, dummy(400036));
    chanter->doChantSkill();
    await([&] { return chanter->isInChant(); });
    shoot(ELEMENT_WIND);
    EXPECT_FALSE(chanter->isInChant());
    // The repel distance of 80 is added to the starting y of 1600.
    EXPECT_EQ(chanter->getPositionY(), 1680);
    EXPECT_EQ(damageOf(inTheWay), 0);

    // However strong the push, the upper edge of the collider stops at 2208, which keeps the
    // monster on the field.
    chanter->playRepel(5000);
    EXPECT_EQ(chanter->getColliderRect().maxY(), 2208);
}

TEST_F(HitsTest, ThornsHurtEachSecondAndAddUp)
{
    setTalent(ELEMENT_EARTH, TALENT_TWIST_CHANCE, 100);
    setTalent(ELEMENT_EARTH, TALENT_TWIST_SECONDS, 3);
    diceRow(ELEMENT_EARTH, 1)["atkEffect"][1] = 15;
    begin();
    const auto monster = spawn();
    shoot(ELEMENT_EARTH);
    shoot(ELEMENT_EARTH);
    EXPECT_EQ(count("jingji1"), 1);
    wait(3.2f);
    // Each die deals 1000 at once and 15 percent of that, 150, in each of three seconds. The
    // second die adds its own thorns to the first one's, while a single picture stands for both.
    EXPECT_EQ(damageOf(monster), 2 * (1000 + 3 * 150));
    EXPECT_EQ(count("jingji1"), 0);
}

TEST_F(HitsTest, TheNumbersOfABurstOfHitsStandClearOfEachOther)
{
    begin();
    const auto monster = spawn(), neighbour = spawn(MID_FIELD + Vec2{40, 0});
    for (const int damage : {1, 22, 333})
        monster->setHp(damage);
    neighbour->setHp(55);
    game().step();
    shot("burst_of_numbers");
    const std::set<std::string> amounts{"1", "22", "333", "55"};
    const std::vector<NodeInfo> shown =
        game().findAll({"numbers", [&](const NodeInfo& info) { return info.text && amounts.contains(*info.text); }});
    // Without this check, missing numbers would let the loops below pass with nothing to compare.
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const Rect& one = shown[a].rect;
            const Rect& other = shown[b].rect;
            // Negative when the two are clear of each other vertically; rows at 100 to 140 and 130
            // to 170 overlap by 10 and pass.
            const float overlap = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
            const bool apart = one.maxX() + 12 <= other.minX() || other.maxX() + 12 <= one.minX(); // by a space
            EXPECT_TRUE(apart || overlap < 12) << *shown[a].text << " covers " << *shown[b].text;
        }
    }

    wait(0.3f); // the numbers are fading; a new one may cover them
    monster->setHp(6);
    game().step();
    const Vec2 bar = battle->convertToWorldSpace(monster->getHpBarBg()->getPosition());
    EXPECT_NEAR(game().waitFor(byText("6")).rect.center().y, bar.y, 5);
}

TEST_F(HitsTest, ExtraBulletsFanOut)
{
    begin();
    spawn({620, 2000});
    for (const int element : {ELEMENT_WATER, ELEMENT_WIND, ELEMENT_EARTH}) {
        battle->selectBuffInBattleOver(BUFF_WATER_BULLETS + element - ELEMENT_WATER, 3);
        fire(element);
        const BattleLayer::BulletList& bullets = battle->getBullets();
        // Three extra bullets join the die's own. Index 0 is the middle one, and the others stand
        // at -d, +d and -2d.
        ASSERT_EQ(bullets.size(), 4u);
        const auto offset = [&](int i) { return bullets[i]->getPositionX() - 620; };
        EXPECT_LT(offset(1), -10);
        EXPECT_NEAR(offset(2), -offset(1), 1);
        EXPECT_NEAR(offset(3), 2 * offset(1), 1);
    }
}

TEST_F(HitsTest, ABulletOutlivesItsTarget)
{
    // A slow bullet leaves time to kill the target while it is in flight.
    diceRow(ELEMENT_THUNDER, 1)["bulletSpeed"] = 4;
    begin();
    // A weak reference, so that the test itself does not keep the dead monster alive.
    const WeakRef<DiceMonster> target = spawn().get();
    const auto behind = spawn({620, 1900});
    fire(ELEMENT_THUNDER);
    target->setHp(FULL_HP);
    await([&] { return battle->getBullets().empty(); });
    EXPECT_FALSE(target);
    EXPECT_EQ(damageOf(behind), 1000);
}

TEST_F(HitsTest, ABulletWithNoTargetOfItsOwnTakesTheTargetMonster)
{
    build(); // with the loop at rest, the battle's lists of targets stay empty
    const auto monster = spawn();
    battle->setTargetMonster(monster);
    battle->selectBuffInBattleOver(BUFF_WATER_BULLETS, 1);
    for (const int element : {ELEMENT_THUNDER, ELEMENT_WATER}) {
        mage(ELEMENT_WATER)->attack(1, element);
        wait(1);
    }
    // One bullet of thunder, and two of water because of the extra one from the buff.
    ASSERT_EQ(battle->getBullets().size(), 3u);
    for (DiceBullet* bullet : battle->getBullets())
        EXPECT_EQ(bullet->getTargetMonster(), monster);
}

} // namespace
} // namespace pipwall
