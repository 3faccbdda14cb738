// The battle's loop. It allocates nothing itself and visits each monster a fixed number of times a frame.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/units/AoYi.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "engine/core/Random.h"

#include <cmath>

namespace pipwall {
namespace {

// On a tie both keep the monster chosen before.

DiceMonster* foremost(DiceMonster* chosen, DiceMonster* other)
{
    // Monsters come down the screen, so the smaller y is the nearer to the wall. With nothing
    // chosen yet, the other one wins.
    return !chosen || other->getPositionY() < chosen->getPositionY() ? other : chosen;
}

DiceMonster* weakest(DiceMonster* chosen, DiceMonster* other)
{
    // Equal health is settled by position: of two monsters with 50 left, the one further down is
    // taken.
    if (!chosen || other->getHp() == chosen->getHp())
        return foremost(chosen, other);
    return other->getHp() < chosen->getHp() ? other : chosen;
}

/// Takes the units that have reached that state off the screen and out of the list.
template <class Unit, class State>
void removeFinished(std::vector<RefPtr<Unit>>& units, State finished)
{
    // The test has a side effect: disappear() must run while the list still holds its reference,
    // as the erase may release the last one. Each unit is tested exactly once, so it runs once per
    // unit.
    std::erase_if(units, [finished](Unit* unit) {
        if (unit->getState() != finished)
            return false;
        unit->disappear();
        return true;
    });
}

} // namespace

void BattleLayer::update(float)
{
    // Timers, the swap line and the wind advance in ticks of several frames, while bullets and
    // monsters move every frame.
    if (++frameCounter == FRAMES_PER_TICK) {
        frameCounter = 0;
        tick();
    }
    updateBullets();
    updateMonsters();

    // updateMonsters has already merged the newcomers, so an empty list means that none are
    // waiting in newMonsters either.
    if (!monsters.empty() || battleEnded)
        return;
    // Wave 0 means that no wave has begun, and then an empty field neither wins the battle nor
    // calls the next wave.
    if (currentWave >= waveCount)
        battleEnd(true);
    else if (currentWave > 0)
        nextWaveBtnDown();
}

void BattleLayer::tick()
{
    swapLine->setPositionY(swapLine->getPositionY() - swapStepPixels);
    // After stepsPerRow ticks the line has crossed one row, and the mages' fire is checked for it.
    if (++swapStepCounter >= stepsPerRow) {
        checkFire();
        swapStepCounter = 0;
    }
    timers.update();
    timerMap.update();
    if (!windAoyi)
        return;
    windAoyi->updateWindPos();
    checkWindCollider();
    if (windAoyi->getWindMovedFrame() == BATTLE_TICKS_PER_SECOND)
        windAoyi->setWindMovedFrame(0);
}

void BattleLayer::updateBullets()
{
    removeFinished(bullets, BULLET_STATE_DONE);
    // Goes by index and reads the size anew each time, because makeBullet appends to this list and
    // an append during the loop would break iterators.
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        DiceBullet* bullet = bullets[i];
        if (bullet->getState() != BULLET_STATE_FLYING)
            continue;
        if (bullet->getBulletFrom() == BULLET_FROM_MONSTER) {
            moveMonsterBullet(bullet);
        } else if (!checkBulletHitMonster(bullet)) {
            // The angle is measured from straight up, hence sine for x and cosine for y: 0 flies
            // up, a quarter turn flies right. The speed is a distance per frame.
            const float angle = bullet->getAngle();
            const Vec2 direction{std::sin(angle), std::cos(angle)};
            bullet->moveTo(bullet->getPosition() + direction * static_cast<float>(bullet->getSpeed()));
        }
    }
}

void BattleLayer::moveMonsterBullet(DiceBullet* bullet)
{
    // A monster's bullet falls straight down and is tested against the line only, so nothing on
    // the way stops it.
    if (bullet->getPositionY() > ATTACK_LINE_Y) {
        bullet->moveTo(bullet->getPosition() - Vec2{0, bullet->getSpeed()});
        return;
    }
    if (bullet->getSprite())
        bullet->toDisappear();
    else
        bullet->playBoom();
    setHp(bullet->getAtk());
}

void BattleLayer::updateMonsters()
{
    // Both lists are rebuilt every frame. Clearing keeps their capacity, so refilling them seldom
    // allocates.
    aliveMonsters.clear();
    chantingMonsters.clear();
    removeFinished(monsters, MONSTER_STATE_DEAD);
    for (DiceMonster* monster : monsters) {
        monster->updateAction();
        // Asked after updateAction, since the action may have changed the monster's state.
        if (!monster->isTargetable())
            continue;
        aliveMonsters.push_back(monster);
        if (monster->isInChant())
            chantingMonsters.push_back(monster);
    }
    chooseTargets();
    // Newcomers wait in newMonsters until the loop is over, because inserting during it would
    // invalidate its iterators. They act and can be chosen as targets from the next frame on.
    monsters.insert(monsters.end(), newMonsters.begin(), newMonsters.end());
    newMonsters.clear();
}

void BattleLayer::chooseTargets()
{
    DiceMonster* front = nullptr;
    DiceMonster* weak = nullptr;
    DiceMonster* chanter = nullptr;
    // Unlike the other three choices, this one starts from the last frame's boss, which therefore
    // stays chosen while it cannot be targeted, until it is dying or a weaker boss turns up.
    DiceMonster* boss = hpLeastBoss && !hpLeastBoss->isDying() ? hpLeastBoss.get() : nullptr;
    for (DiceMonster* monster : aliveMonsters) {
        front = foremost(front, monster);
        weak = weakest(weak, monster);
        if (monster->getIsBoss())
            boss = weakest(boss, monster);
    }
    for (DiceMonster* monster : chantingMonsters)
        chanter = foremost(chanter, monster);

    setTargetMonster(front);
    setHpLeastMonster(weak);
    setInChantMonster(chanter);
    setHpLeastBoss(boss);
}

void BattleLayer::setTargetMonster(DiceMonster* monster)
{
    targetMonster = monster;
}

void BattleLayer::setHpLeastMonster(DiceMonster* monster)
{
    hpLeastMonster = monster;
}

void BattleLayer::setInChantMonster(DiceMonster* monster)
{
    inChantMonster = monster;
}

void BattleLayer::setHpLeastBoss(DiceMonster* monster)
{
    hpLeastBoss = monster;
}

bool BattleLayer::hasLiveTarget() const
{
    // The target is chosen once a frame and may start dying before the next choice, so a set
    // pointer alone is not enough.
    return targetMonster && !targetMonster->isDying();
}

DiceMonster* BattleLayer::getRandomMonsterToHit() const
{
    return aliveMonsters.empty() ? nullptr : aliveMonsters[Random::below(static_cast<int>(aliveMonsters.size()))];
}

DiceMonster* BattleLayer::geTRandomMonsterInChant(int index) const
{
    // The index wraps around: with 3 chanting monsters, index 4 picks number 1. The empty test
    // also keeps the remainder from dividing by zero.
    return chantingMonsters.empty() ? nullptr : chantingMonsters[index % chantingMonsters.size()];
}

} // namespace pipwall
