/*
 * Checks how monsters walk, strike the wall, take damage and die, and what their skills do. The
 * first tests drive plain dummies through Arena. SkillTest begins the battle in SetUp, then writes
 * a skill's numbers into the table and spawns a monster that has it, so edits must come before the
 * spawn they are meant for. Expected values are mostly percentages of FULL_HP, 100000, and of a
 * wall of 1000. Since setHp() deals damage, setHp(FULL_HP) is how a test kills a monster.
 */
#include "Arena.h"

#include "Game/shell/GameLayer.h"
#include "engine/render/Sprite.h"

namespace pipwall {
namespace {

using MonsterTest = Arena;

TEST_F(MonsterTest, WalksFasterInATallerWindow)
{
    GameStatic::shared()->monsterCfg.edit(SLIME, "atkTrigger") = 48;
    begin();
    Json::Value walker = dummy();
    walker["speed"] = 6;
    const auto usual = spawn(MID_FIELD, walker);
    // The height counts when a monster is made: the one spawned before keeps 6 a tick and covers
    // 60, the one after gets 7 and covers 70.
    GameLayer::winSize.height = 2436;
    const auto faster = spawn(MID_FIELD, walker);
    ticks(10);
    EXPECT_EQ(usual->getPositionY(), 1540);
    EXPECT_EQ(faster->getPositionY(), 1530);
}

// Checks each skeleton's attack events, and that it completes "attack" and "die".
TEST_F(MonsterTest, EveryMonsterOfTheTableReachesTheWallHurtsItAgainAndAgainAndDies)
{
    // Without skills a monster has nothing to do but walk, attack and die.
    GameStatic::shared()->monsterSkillCfg.clear();
    for (const int id : GameStatic::shared()->monsterCfg.ids()) {
        // A new battle for each id gives it an undamaged wall and an empty field.
        begin();
        Json::Value group = dummy(id);
        group["speed"] = 50;
        group["atkInterval"] = 0;
        group["bulletSpeed"] = 40;
        const auto monster = spawn({620, 2000}, group);
        // At a dummy's attack of 10, a loss of 40 takes several blows, so a monster that strikes
        // once and then stalls is caught.
        EXPECT_TRUE(game().stepUntil([&] { return battle->getWallHp() <= battle->getWallHpMax() - 40; })) << id;
        monster->setHp(FULL_HP);
        EXPECT_TRUE(game().stepUntil([&] { return battle->getMonsters().empty() && battle->getBullets().empty(); }))
            << id;
    }
}

TEST_F(MonsterTest, AHitThroughTheShieldKillsOnce)
{
    // One coin per kill and a flat price of one coin make the number of dice bought equal to the
    // number of deaths paid for.
    config("monsterDropCoin") = 1;
    config("rollDiceCostBase") = 1;
    config("rollDiceCostRate") = 0;
    begin();
    Json::Value group = dummy();
    group["hp"] = 50;
    const auto monster = spawn(MID_FIELD, group);
    // The shield is a percentage: 60 percent of 50 hit points is 30. The hit of 100 therefore
    // leaves 70 for the hit points, and both numbers are shown.
    monster->addHpShield(60);
    monster->setHp(100);
    EXPECT_TRUE(seesText("70") && seesText("100"));

    // Neither healing nor a second hit may revive the dying monster or pay for it again; a second
    // coin would leave 23 free cells.
    monster->doAddHp(50);
    monster->setHp(100);
    wait(2);
    EXPECT_EQ(monster->getState(), MONSTER_STATE_DEAD);
    EXPECT_EQ(battle->freeCells.size(), 24u) << "one drop, which bought one die";
    EXPECT_FALSE(sees("hp_barBg.png") || sees("shieldBuff.png"));
}

TEST_F(MonsterTest, NothingRaisesOrHoldsADyingMonster)
{
    const auto kill = [](DiceMonster& monster) { monster.setHp(FULL_HP); };
    // Each case mixes a killing blow with a status that moves, holds or delays a monster. The
    // comma operator runs the calls from left to right, so the order of blow and status is part of
    // the case.
    const std::pair<const char*, std::function<void(DiceMonster&)>> cases[] = {
        {"killed by the push-back", [&](DiceMonster& m) { m.playFireWave(FULL_HP, 1700); }},
        {"with a skill delayed by the push-back",
         [&](DiceMonster& m) { m.playFireWave(0, 1640), m.doChantSkill(), kill(m); }},
        {"caught by the wind that has killed it", [&](DiceMonster& m) { kill(m), m.playWind(1, {}); }},
        {"killed by the freeze", [&](DiceMonster& m) { m.playIce(FULL_HP, 60); }},
        {"frozen, repelled and pushed when dead",
         [&](DiceMonster& m) { kill(m), m.playIce(1, 60), m.playRepel(50), m.clearStatusAndPlayWave(1900); }},
        {"slowed to a standstill", [&](DiceMonster& m) { m.playSlow(1, 60, 1, false), kill(m); }},
    };
    begin();
    for (const auto& [name, fate] : cases) {
        const auto monster = spawn(MID_FIELD, dummy(BOSS));
        fate(*monster);
        // The wait also ends if the monster never began to die, which is why the state is compared
        // once more afterwards.
        EXPECT_TRUE(game().stepUntil([&] { return monster->getState() != MONSTER_STATE_DYING; }, 180)) << name;
        EXPECT_EQ(monster->getState(), MONSTER_STATE_DEAD) << name;
    }
}

TEST_F(MonsterTest, HitPointsAndShieldShareTheBarAndNeverWrapRound)
{
    begin();
    const auto monster = spawn();
    // Gives the drawn width of a bar as a share of its background, read from the part of the
    // texture that is shown.
    const auto shareOfBar = [&](const std::string& frame) {
        const auto* bar = static_cast<Sprite*>(game().waitFor(byImage(frame)).node.get());
        return bar->getTextureRect().size.width / monster->getHpBarBg()->getWidth();
    };
    monster->setHp(FULL_HP / 2);
    monster->addHpShield(50);
    // 50000 hit points and a shield of 50000 fill the bar in equal halves.
    EXPECT_NEAR(shareOfBar("hp_shieldBar.png"), 0.5, 0.03);
    monster->doAddHp(FULL_HP);
    // After the healing, 100000 and 50000 exceed the maximum, so the bar is scaled to their sum:
    // two thirds and one third.
    EXPECT_NEAR(shareOfBar("hp_bar.png"), 2.0 / 3, 0.01);
    EXPECT_NEAR(shareOfBar("hp_shieldBar.png"), 1.0 / 3, 0.01);

    // Each cast doubles the value. Starting from 100000, the fifteenth doubling would pass the
    // range of a 32-bit int; with a cap of 500 million on each, even their sum fits.
    for (int cast = 0; cast < 40; ++cast) {
        monster->addHpLimit(100);
        monster->addHpShield(100);
    }
    EXPECT_EQ(monster->getHp(), 500'000'000);
    EXPECT_EQ(monster->getShieldHp(), 500'000'000);
}

// Common ground for skill tests: a running battle, a way to get a monster with a given skill, and
// waits that measure hit points or blows on the wall.
class SkillTest : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        begin();
    }

    /// The table's first monster with that skill, given these numbers and a cool-down of one second.
    RefPtr<DiceMonster> caster(MonsterSkillType type, const std::string& effect, int speed = 0)
    {
        GameStatic* tables = GameStatic::shared();
        for (const int id : tables->monsterCfg.ids()) {
            const int skillId = tables->monsterCfg[id]["skillId"].asInt();
            // Goes by the skill's type rather than a fixed monster id, so the tests do not depend
            // on which monster carries the skill.
            if (tables->monsterSkillCfg[skillId]["type"].asInt() != type)
                continue;
            // The row belongs to the skill, not to this monster, so others spawned later with the
            // same skill get these numbers too.
            tables->monsterSkillCfg.edit(skillId, "effect") = json(effect);
            tables->monsterSkillCfg.edit(skillId, "cd") = 1;
            Json::Value group = dummy(id);
            group["speed"] = speed;
            return spawn(MID_FIELD, group);
        }
        throw std::runtime_error("no monster has this skill");
    }

    RefPtr<DiceMonster> wounded(RefPtr<DiceMonster> monster)
    {
        // Takes off half, leaving 50000, and hands the same monster back so that the call can wrap
        // a spawn.
        monster->setHp(FULL_HP / 2);
        return monster;
    }

    void awaitHp(const DiceMonster* monster, int hp)
    {
        // Waits for the first change and then demands the exact value, so a wrong step on the way
        // fails. It has to be called before the change happens.
        const int before = monster->getHp();
        await([&] { return monster->getHp() != before; });
        EXPECT_EQ(monster->getHp(), hp);
    }

    // Counts frames until the wall's hit points change. A first call ends at some blow, so a
    // second one right after it measures a whole interval.
    int framesToNextBlow()
    {
        int frames = 0;
        const int before = battle->getWallHp();
        await([&] { return ++frames, battle->getWallHp() != before; });
        return frames;
    }

    static constexpr Vec2 BESIDE{700, 1600};
    // Roughly 785 from the middle of the field, beyond the reach of the area skills used here.
    static constexpr Vec2 FAR_AWAY{60, 2150};
};

TEST_F(SkillTest, RageQuickensTheAttacksOfThoseAround)
{
    const auto attacker = spawn({620, 1060});
    framesToNextBlow();
    const int calm = framesToNextBlow();
    // Brings the raging monster from y 1600 down to 1200, close to the attacker at 1060.
    caster(SKILL_RAGE, "[100, 60]")->doMove(-400);
    wait(3);
    framesToNextBlow();
    EXPECT_NEAR(framesToNextBlow(), calm / 2, 5);
}

TEST_F(SkillTest, AnAttackBonusPassesOverBossesAndRunsOut)
{
    const auto near = spawn(BESIDE), far = spawn(FAR_AWAY), boss = spawn(BESIDE, dummy(400028));
    const auto source = caster(SKILL_ATK_PLUS, "[50, 2]");
    await([&] { return near->getRealAtk() == 15; });
    EXPECT_EQ(far->getRealAtk(), 10);
    EXPECT_EQ(boss->getRealAtk(), 10);
    // With its source dead the bonus is not renewed, so 2.2 seconds outlast its two.
    source->setHp(FULL_HP);
    wait(2.2f);
    EXPECT_EQ(near->getRealAtk(), 10);
}

TEST_F(SkillTest, ShieldsAndHitPointsGoToThoseAround)
{
    const auto boss = spawn(BESIDE, dummy(400028)), far = spawn(FAR_AWAY);
    caster(SKILL_SHIELD, "[10]");
    // 10 percent of 100000 for each cast; the second adds to the first.
    await([&] { return boss->getShieldHp() == 10000; });
    await([&] { return boss->getShieldHp() == 20000; });
    shot("monster_shields");
    caster(SKILL_HP_LIMIT, "[5]");
    awaitHp(boss, 105000);
    EXPECT_EQ(boss->getHpMax(), 105000);
    // Any shield or raised limit that reached the far monster would push this sum above 100000.
    EXPECT_EQ(far->getShieldHp() + far->getHp(), FULL_HP);
}

TEST_F(SkillTest, ASprintDoublesThePace)
{
    const auto sprinter = caster(SKILL_SPRINT, "[100, 5]", 2);
    float y = sprinter->getPositionY();
    // The exchange stores the current y and returns that of the step before, so the difference is
    // the distance of one step: 4 instead of 2.
    await([&] { return std::exchange(y, sprinter->getPositionY()) - sprinter->getPositionY() == 4; });
}

TEST_F(SkillTest, NoCastLeavesItsMonsterStanding)
{
    const auto sprinter = caster(SKILL_SPRINT, "[100, 1.2]", 2); // each sprint ends during the next cast
    const int skillId = GameStatic::shared()->monsterCfg[sprinter->getMonsterId()]["skillId"].asInt();
    await([&] { return sprinter->getState() == MONSTER_STATE_ATTACKING; });
    sprinter->setHp(FULL_HP);

    // A type that matches no skill. The long cool-down leaves the direct call below as the cast
    // under test, after which the monster must still attack.
    GameStatic::shared()->monsterSkillCfg.edit(skillId, "type") = 99;
    GameStatic::shared()->monsterSkillCfg.edit(skillId, "cd") = 600;
    const auto unlisted = spawn({620, 1060}, dummy(sprinter->getMonsterId()));
    ticks(1);
    unlisted->doCommonSkill();
    framesToNextBlow();
}

TEST_F(SkillTest, AMonsterWhoseDelayedSkillHasLostItsPointAttacksAgain)
{
    const auto boss = spawn(FAR_AWAY, dummy(400028));
    const auto devotee = caster(SKILL_SACRIFICE, "[40]", 100);
    framesToNextBlow();
    wait(0.8f); // between two attacks, when only a timer leads to the next
    // The skill comes due during the freeze, and the boss, wounded and then killed meanwhile, is
    // gone at the thaw. The devotee must go back to attacking without paying for a sacrifice.
    devotee->playIce(0, 3);
    wounded(boss);
    wait(2);
    boss->setHp(FULL_HP);
    framesToNextBlow();
    EXPECT_EQ(damageOf(devotee), 0);
}

TEST_F(SkillTest, InvincibilityLastsItsTime)
{
    const auto golem = caster(SKILL_INVINCIBLE, "[1]");
    game().waitFor(byImage("skill_barrier"));
    // Lands while the barrier is up and must cost nothing, so the later hit of 1 is the whole
    // damage.
    golem->setHp(100);
    game().waitUntilGone(byImage("skill_barrier"));
    golem->setHp(1);
    EXPECT_EQ(damageOf(golem), 1);
}

TEST_F(SkillTest, APackMakesItsLeaderStronger)
{
    spawn(), spawn(), spawn(BESIDE, dummy(400002));
    const auto leader = caster(SKILL_PACK_ATK, "[50, [400001, 400001]]");
    // Two listed companions add 50 percent each: 10 * (1 + 2 * 0.5) = 20. The 400002 is not in the
    // list and must not count.
    await([&] { return leader->getRealAtk() == 20; });
}

TEST_F(SkillTest, ASacrificeWaitsForAWoundedBoss)
{
    const auto boss = spawn(FAR_AWAY, dummy(400028));
    const auto devotee = caster(SKILL_SACRIFICE, "[40]");
    wait(4);
    EXPECT_EQ(damageOf(devotee), 0);
    // 40 percent passes from one to the other: 50000 + 40000 for the boss, 40000 off the devotee.
    awaitHp(wounded(boss), 90000);
    EXPECT_EQ(damageOf(devotee), 40000);
}

TEST_F(SkillTest, SummonedMonstersAppearAndWalk)
{
    for (const MonsterSkillType type : {SKILL_SUMMON, SKILL_STEADFAST_SUMMON}) {
        begin();
        caster(type, "[1, 2, 1, 2]");
        await([&] { return battle->getMonsters().size() == 3; });
        EXPECT_EQ(count("appear_effect"), 2);
        await([&] { return battle->getMonsters()[2]->getState() == MONSTER_STATE_WALKING; });
    }
}

TEST_F(SkillTest, AChantWorksOnceAPeriodUnlessAFreezeBreaksIt)
{
    const auto toad = wounded(caster(SKILL_SELF_HEAL, "[2, 5, 6]"));
    await([&] { return toad->isInChant(); });
    await([&] { return !toad->isInChant(); });
    EXPECT_EQ(toad->getHp(), 65000);

    await([&] { return toad->isInChant(); });
    // Broken by the freeze, the second chant must give nothing, so the hit points stay at 65000.
    toad->playIce(0, 5);
    wait(5);
    EXPECT_EQ(toad->getHp(), 65000);
    EXPECT_TRUE(game().stepUntil([&] { return toad->isInChant(); }, 50)) << "the skill that came due follows the thaw";
}

TEST_F(SkillTest, HealersReachTheirRingOrTheWholeField)
{
    const auto near = wounded(spawn(BESIDE)), far = wounded(spawn(FAR_AWAY));
    const auto shaman = caster(SKILL_AREA_HEAL, "[1, 3, 2]");
    awaitHp(near, 53000);
    EXPECT_TRUE(sees("skill_heal_ring"));
    shaman->setHp(FULL_HP);
    EXPECT_FALSE(sees("skill_heal_ring")) << "the ring has outlived its healer";
    caster(SKILL_FIELD_HEAL, "[1, 6]");
    // The 56000 also shows that the earlier area heal passed this monster by: 50000 plus 6 percent
    // of the maximum.
    awaitHp(far, 56000);
}

TEST_F(SkillTest, ASpringHealsOverTime)
{
    const auto jelly = wounded(caster(SKILL_SPRING, "[1, 1, 4, 6]"));
    // Each pulse gives 4 percent of 100000, so 4000 at a time.
    awaitHp(jelly, 54000);
    awaitHp(jelly, 58000);
    EXPECT_TRUE(sees("springBuff.png"));
}

TEST_F(SkillTest, ADrainAndASiegeShotTakeTheirShareOfTheWall)
{
    const auto guardian = wounded(caster(SKILL_DRAIN, "[1, 10, 5]"));
    awaitHp(guardian, 55000);
    EXPECT_EQ(battle->getWallHp(), 900);
    guardian->setHp(FULL_HP);
    caster(SKILL_SIEGE_SHOT, "[1, 8]");
    framesToNextBlow();
    // The shot takes 8 percent of the full 1000, not of the 900 left, which would give 828.
    EXPECT_EQ(battle->getWallHp(), 820);
}

TEST_F(SkillTest, AMageIsBlockedForAWhile)
{
    const auto blockedMage = [&](const std::string& sign) {
        // The sign hangs directly on its mage, which is what makes this unchecked cast valid.
        return static_cast<DiceMaster*>(game().waitFor(byImage(sign)).node->getParent());
    };
    const auto sealer = caster(SKILL_BLOCK_ULTIMATE, "[1, 2]");
    DiceMaster* sealed = blockedMage("block.png");
    sealer->setHp(FULL_HP);
    const auto witch = caster(SKILL_BLOCK_ATTACK, "[1, 0, 1, 2]");
    // With power to spare, the block is what keeps the tap from starting an ultimate, and so from
    // pausing the battle.
    sealed->setPower(sealed->getMaxPower());
    sealed->attack(1, ELEMENT_NONE);
    game().tap(sealed->getPosition() + Vec2{0, 60});
    EXPECT_FALSE(battle->isPaused());

    await([&] { return std::ranges::any_of(ELEMENTS, [&](int element) { return mage(element)->getAtkBlocked(); }); });
    shot("blocked_mages");
    witch->setHp(FULL_HP);
    wait(2.2f);
    EXPECT_TRUE(std::ranges::none_of(ELEMENTS, [&](int element) { return mage(element)->getAtkBlocked(); }));
    game().tap(sealed->getPosition() + Vec2{0, 60});
    EXPECT_TRUE(battle->isPaused());
}

TEST_F(SkillTest, AMultiAttackStrikesWithoutAPause)
{
    caster(SKILL_MULTI_ATTACK, "[2, 2]", 100);
    framesToNextBlow();
    const int usual = framesToNextBlow();
    framesToNextBlow();
    // The interval after the third blow belongs to the multiple attack and has to be far shorter
    // than the usual one.
    EXPECT_LT(framesToNextBlow(), usual / 3);
}

TEST_F(SkillTest, TraitsWorkFromTheStart)
{
    const auto giant = caster(SKILL_GIANT, "[50, 100]");
    EXPECT_EQ(giant->getHpMax(), 150000);
    EXPECT_EQ(giant->getRealAtk(), 20);

    const auto swift = caster(SKILL_SWIFT, "[50]", 4), slippery = caster(SKILL_SLOW_IMMUNE, "[]", 4),
               colossus = caster(SKILL_CONTROL_IMMUNE, "[]", 4);
    // These three calls try to slow, freeze and push monsters that are immune. Both immune walkers
    // still cover 40 in ten ticks, while the two hits of 7 on the colossus count: 14.
    slippery->playSlow(0.5f, 9, 1, false);
    colossus->playIce(7, 9);
    colossus->playFireWave(7, 2000);
    ticks(10);
    EXPECT_EQ(swift->getPositionY(), 1540);
    EXPECT_EQ(slippery->getPositionY(), 1560);
    EXPECT_EQ(colossus->getPositionY(), 1560);
    EXPECT_EQ(damageOf(colossus), 14);
}

} // namespace
} // namespace pipwall
