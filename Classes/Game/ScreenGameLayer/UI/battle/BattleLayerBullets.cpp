// What the mages' bullets hit, and what a hit does.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/battle/units/Lighting.h"
#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "framework/core/ZrGeometry.h"

#include <algorithm>
#include <cmath>

namespace pipwall {
namespace {

int talent(Element element, TalentEffect effect)
{
    return GameModel::shared()->getTalentEffect(element, effect).asInt();
}

int ring(ElementEquipEffect effect, int index)
{
    return GameModel::shared()->getRingEquipEffect(effect, index);
}

// Even a chance of 0 comes off once in a hundred; the tables are tuned to that.
bool rollChance(int percent)
{
    return Random::below(100) <= percent;
}

bool hitsMonsters(int atkType)
{
    return atkType == ATTACK_PLAIN || (atkType >= ATTACK_BLAST && atkType <= ATTACK_TWIST);
}

bool hasLeftWindow(Vec2 position)
{
    return position.y >= GameLayer::winSize.height || position.x <= 0 || position.x >= GameLayer::winSize.width;
}

// What a floating number needs to itself: lines of numbers may touch, but two on one line must keep a space between
// them, or they read as one.
Rect roomOf(const Node* number)
{
    constexpr float SLACK = 5;
    constexpr float SPACE = 8;
    const Rect box = number->getBoundingBox();
    return {box.origin + Vec2{-SPACE, SLACK}, {box.size.width + 2 * SPACE, box.size.height - 2 * SLACK}};
}

} // namespace

void BattleLayer::makeBullet(DiceBullet* bullet)
{
    addChild(bullet);
    bullets.emplace_back(bullet);
    if (bullet->getSprite())
        addBatchChild(bullet->getSprite());
}

void BattleLayer::addBatchChild(Sprite* sprite)
{
    batchNode->addChild(sprite);
}

void BattleLayer::makeDamageFont(int amount, Vec2 position)
{
    keepNumberLegible(addFloatingNumber(this, amount, DAMAGE_COLOR, position, Z_BARS));
}

void BattleLayer::makeMonsterCureFont(int amount, Vec2 position)
{
    keepNumberLegible(addFloatingNumber(this, amount, HEAL_COLOR, position, Z_BARS));
}

// A row of mages fires in one frame, hits come faster than their numbers rise out of each other's way, and monsters
// crowd. A number starts above those that it would cover in the first half of their rise, so that each can be read;
// where a burst leaves no room, it starts where it would have and covers them.
void BattleLayer::keepNumberLegible(Node* number)
{
    constexpr float LINE = 46;       // a line of digits at the numbers' scale
    constexpr float MAX_LIFT = 150;  // a taller stack reaches the monster behind
    constexpr int STILL_FRESH = 128; // opacity: a number about to go may be covered
    std::erase_if(hitNumbers, [](const WeakRef<Node>& shown) { return !shown; });
    const float start = number->getPositionY();
    const auto covered = [number](const WeakRef<Node>& shown) {
        return shown->getOpacity() >= STILL_FRESH && roomOf(number).intersects(roomOf(shown.get()));
    };
    for (auto below = std::ranges::find_if(hitNumbers, covered); below != hitNumbers.end();
         below = std::ranges::find_if(hitNumbers, covered)) {
        number->setPositionY((*below)->getPositionY() + LINE);
        if (number->getPositionY() > start + MAX_LIFT) {
            number->setPositionY(start);
            break;
        }
    }
    hitNumbers.emplace_back(number);
}

bool BattleLayer::checkBulletHitMonster(DiceBullet* bullet)
{
    DiceMonster* monster = findHitMonster(bullet);
    if (!monster && !hasLeftWindow(bullet->getPosition()))
        return false;
    bullet->playBoom();
    if (!monster)
        return true;

    applyHitEffect(bullet, monster);
    monster->setHp(bullet->getAtk());
    if (bullet->getAtkType() == ATTACK_BLAST)
        splash(monster, bullet);
    else if (bullet->getAtkType() == ATTACK_CHAIN)
        makeLightChain(monster, bullet);
    return true;
}

DiceMonster* BattleLayer::findHitMonster(DiceBullet* bullet) const
{
    const int type = bullet->getAtkType();
    const Vec2 position = bullet->getPosition();
    if (!hitsMonsters(type))
        return nullptr;
    if (type == ATTACK_CHAIN || type == ATTACK_REPEL) { // these pass through everyone but their target
        if (DiceMonster* target = bullet->getTargetMonster())
            return target->getColliderRect().contains(position) ? target : nullptr;
    }
    for (DiceMonster* monster : monsters) {
        if (monster->isTargetable() && monster->getColliderRect().contains(position))
            return monster;
    }
    return nullptr;
}

void BattleLayer::applyHitEffect(DiceBullet* bullet, DiceMonster* monster)
{
    switch (bullet->getAtkType()) {
    case ATTACK_SLOW:
        slowMonster(bullet, monster, rollChance(talent(ELEMENT_WATER, TALENT_DISPEL_CHANCE) + ring(RING_WATER, 0)));
        break;
    case ATTACK_REPEL:
        if (rollChance(talent(ELEMENT_WIND, TALENT_REPEL_CHANCE) + ring(RING_WIND, 1)))
            monster->playRepel(bullet->getAtkEffect()[1].asInt() + ring(RING_WIND, 0));
        break;
    case ATTACK_TWIST:
        if (rollChance(talent(ELEMENT_EARTH, TALENT_TWIST_CHANCE) + ring(RING_EARTH, 0)))
            twistMonster(bullet, monster, talent(ELEMENT_EARTH, TALENT_TWIST_SECONDS));
        break;
    }
}

void BattleLayer::slowMonster(const DiceBullet* bullet, DiceMonster* monster, bool dispel)
{
    const float seconds = bullet->getAtkEffect()[1].asFloat() * bonusFactor(ring(RING_WATER, 1));
    monster->playSlow(fractionOf(talent(ELEMENT_WATER, TALENT_SLOW_PERCENT)), seconds, bullet->getDiceNum(), dispel);
}

void BattleLayer::twistMonster(const DiceBullet* bullet, DiceMonster* monster, int seconds)
{
    const float percent = bullet->getAtkEffect()[1].asFloat() + static_cast<float>(ring(RING_EARTH, 1));
    const auto damage = static_cast<int>(static_cast<float>(bullet->getAtk()) * percent / 100);
    monster->playTwist(damage, seconds, bullet->getAtkFileName());
}

// The blast reaches only the monsters that came after the one it hit; the dice table is tuned to that.
void BattleLayer::splash(const DiceMonster* first, const DiceBullet* bullet)
{
    const Rect blast = bullet->getBoomColliderRect();
    const auto hit = std::ranges::find(monsters, first, &RefPtr<DiceMonster>::get);
    for (DiceMonster* monster : std::ranges::subrange(hit + 1, monsters.end())) {
        if (monster->isTargetable() && monster->getColliderRect().intersects(blast))
            monster->setHp(bullet->getAtk());
    }
}

bool BattleLayer::sortByDis(const DiceMonster* a, const DiceMonster* b)
{
    return a->getDisWeight() < b->getDisWeight();
}

void BattleLayer::makeLightChain(DiceMonster* first, const DiceBullet* bullet)
{
    std::vector<DiceMonster*> chain = targetableMonsters();
    std::erase(chain, first);
    for (DiceMonster* monster : chain)
        monster->setDisWeight(getDisBetweenPoint(first->getPosition(), monster->getPosition()));

    const int links = talent(ELEMENT_THUNDER, TALENT_CHAIN_LINKS);
    const int reached = std::clamp(links, 0, static_cast<int>(chain.size()));
    std::partial_sort(chain.begin(), chain.begin() + reached, chain.end(), sortByDis);

    const double base = fractionOf(100 - talent(ELEMENT_THUNDER, TALENT_CHAIN_DECAY) + ring(RING_THUNDER, 1));
    const auto damageAt = [&](int link) { return bullet->getAtk() * std::pow(base, link); };
    const auto minDamage = static_cast<int>(damageAt(links) * bonusFactor(ring(RING_THUNDER, 0)));

    const DiceMonster* from = first;
    for (int i = 0; i < reached; ++i) {
        DiceMonster* to = chain[i];
        Lighting* bolt = Lighting::create();
        bolt->stretchBetween(from->getBodyCenter(), to->getBodyCenter());
        monsterLayer->addChild(bolt, std::max(from->getZOrder(), to->getZOrder()) - 1);
        to->setHp(std::max(static_cast<int>(damageAt(i + 1)), minDamage));
        from = to;
    }
}

} // namespace pipwall
