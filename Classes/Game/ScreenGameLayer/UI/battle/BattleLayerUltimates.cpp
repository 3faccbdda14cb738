// The second phase of an ultimate: what each element sets loose on the field.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/battle/units/AoYi.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

constexpr int Z_ABOVE_MONSTERS = 10000; // in the monster layer
constexpr int ICE_BURSTS = 25;
constexpr float FREEZE_DELAY = 1.5f;
constexpr int PUSH_BACK_SPREAD = 30;

int equipEffect(ElementEquipEffect effect)
{
    return GameModel::shared()->getEquipEffect(effect);
}

/// A place within half that extent of the whirlwind's centre.
int randomWindOffset(float extent)
{
    // The added one makes half the extent itself a possible distance, and leaves the draw one
    // value to choose from when the extent is below 2.
    const int distance = Random::below(static_cast<int>(extent / 2) + 1);
    return distance * randomSign();
}

} // namespace

// The id is first turned into a master index, which selects the row of the magician table. Only
// fire, wind and earth are handed the row's "aoyiEffect". An element type without a case does
// nothing.
void BattleLayer::doAoyi(int masterId)
{
    if (battleEnded)
        return;
    const JsonView row = GameStatic::shared()->getMagicianCfg(GameModel::shared()->getMasterIndex(masterId));
    switch (row["elementType"].asInt()) {
    case ELEMENT_FIRE:
        return castFire(masterId, row["aoyiEffect"]);
    case ELEMENT_THUNDER:
        return castThunder(masterId);
    case ELEMENT_WATER:
        return castIce(masterId);
    case ELEMENT_WIND:
        return castWind(masterId, row["aoyiEffect"]);
    case ELEMENT_EARTH:
        return castEarth(row["aoyiEffect"]);
    }
}

// The last row says how far all the walls rise, and how far apart they start.
void BattleLayer::castFire(int masterId, JsonView rows)
{
    const JsonView last = rows[rows.size() - 1];
    for (int i = 0; i < rows.size(); ++i) {
        AoYi* wall = AoYi::createFireAoyi(masterId, rows[i], last[1].asInt(), this, getMapDamageBuff(ELEMENT_FIRE));
        // The walls follow each other at even distances: with 0.5 in the last row, three walls
        // start at 0, 0.5 and 1 seconds.
        wall->toAppear(static_cast<float>(i) * last[2].asFloat());
        monsterLayer->addChild(wall, Z_ABOVE_MONSTERS);
    }
}

// Each call draws anew, from the line itself up to 29 points beyond it, so monsters pushed back
// together don't all end on one line.
int BattleLayer::pushBackGoal(int line)
{
    return line + Random::below(PUSH_BACK_SPREAD);
}

// Only monsters at or below the pushed-back line are hit, so nobody is pulled towards the wall.
// With a pushBack of 200 the line is at 1260, and a monster standing at 1100 gets a goal between
// 1260 and 1289.
void BattleLayer::makeFireEffect(int atk, int pushBack)
{
    const int line = ATTACK_LINE_Y + pushBack;
    for (DiceMonster* monster : targetableMonsters()) {
        if (monster->getPositionY() <= static_cast<float>(line))
            monster->playFireWave(atk, pushBackGoal(line));
    }
}

void BattleLayer::castThunder(int masterId)
{
    const int strikes = gameConfig("lightCounts").asInt() + equipEffect(EQUIP_THUNDER_STRIKES);
    for (int i = 0; i < strikes; ++i) {
        AoYi* strike = AoYi::createLightAoyi(masterId, this, getMapDamageBuff(ELEMENT_THUNDER));
        // Strikes start a tenth of a second apart, so the fifth one starts after 0.4 seconds.
        strike->toAppear(static_cast<float>(i * 0.1));
        monsterLayer->addChild(strike, Z_ABOVE_MONSTERS);
    }

    Sprite* flash = anchored(ANCHOR_BOTTOM_LEFT, addPicture(this, "leiguangping.png", {}, Z_ULTIMATE));
    stretchToWindow(flash, flash->getContentSize());
    flash->setOpacity(50);
    // The pulse between opacity 50 and 100 never ends by itself; the removal below is what stops
    // it.
    flash->runAction(act::forever(act::sequence(act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 50))));
    removeAfter(flash, 3);
}

void BattleLayer::lightAoyiDamage(const AoYi* aoyi)
{
    // What is handed over is the attack value of the ultimate and not a new health value. The
    // targets are those inside the collider at the moment of the call.
    for (DiceMonster* monster : monstersIn(aoyi->getColliderRect()))
        monster->setHp(aoyi->getAtk());
}

void BattleLayer::castIce(int masterId)
{
    for (int i = 0; i < ICE_BURSTS; ++i) {
        AoYi* burst = AoYi::createIceAoyi(masterId, this, getMapDamageBuff(ELEMENT_WATER));
        burst->appear();
        monsterLayer->addChild(burst, Z_ABOVE_MONSTERS);
    }
    // The freeze comes 30 ticks after the bursts. Each cast adds its own entry to the timer list,
    // so a second cast doesn't replace a freeze that is still due.
    timers.add({.endFrame = ticksOf(FREEZE_DELAY), .endCallback = {this, &BattleLayer::makeIceEffect}});
}

// The targets are gathered when the delay has run out, so monsters that arrived after the cast are
// frozen too, and those no longer targetable are left out.
void BattleLayer::makeIceEffect()
{
    for (DiceMonster* monster : targetableMonsters())
        monster->playIce(iceAoyiDamage, iceAoyiTime);
    addPicture(this, "breakScreen.png", fieldCenter(), Z_ULTIMATE)
        ->runAction(act::sequence(act::fadeOut(3), act::removeSelf()));
}

void BattleLayer::castWind(int masterId, JsonView effect)
{
    // A new cast replaces a whirlwind that is still blowing. Starting the timer again under the
    // same key resets its count without calling windAoyiOver, so the old whirlwind gets no ending
    // of its own.
    discard(windAoyi);
    windAoyi = AoYi::createWindAoyi(masterId, this, getMapDamageBuff(ELEMENT_WIND));
    monsterLayer->addChild(windAoyi);
    // Two small whirlwinds leave the centre in opposite directions, travel half the window's width
    // in one second, return in the next and remove themselves. As children of the whirlwind they
    // move along with it.
    for (const float side : {1.0f, -1.0f}) {
        const Vec2 way{side * winCenter().x, 0};
        addSkeleton(windAoyi, "small_wind", "fly", Play::Loop, {})
            ->runAction(act::sequence(act::moveBy(1, way), act::moveBy(1, -way), act::removeSelf()));
    }

    // The equipment bonus lengthens the time from the table: 4 seconds with 50 percent become 6
    // seconds, or 120 ticks.
    const float seconds = effect[2].asFloat() * bonusFactor(equipEffect(EQUIP_WIND_TIME_PERCENT));
    timerMap.start(BATTLE_TIMER_WIND_AOYI,
                   {.endFrame = timerLength(seconds), .endCallback = {this, &BattleLayer::windAoyiOver}});
    ZrSound::shared()->playEffect(skillSound(ELEMENT_WIND, SkillSound::Ultimate));
}

// The whirlwind hurts a monster when it first touches it, and after that once a second.
void BattleLayer::checkWindCollider()
{
    const bool hurts = windAoyi->getWindMovedFrame() == BATTLE_TICKS_PER_SECOND;
    const Rect area = windAoyi->getColliderRect();
    for (DiceMonster* monster : monsters) {
        if (!monster->isTargetable())
            continue;
        if (monster->getIsInWind()) {
            monster->doWindMove(windAoyi->getPosition() + monster->getWindPos());
            if (hurts)
                monster->setHp(windAoyi->getAtk());
        } else if (monster->getColliderRect().intersects(area)) {
            // The mark read by getWindHurted is taken off in windAoyiOver. A monster that already
            // bears it when it is caught is damaged here only if this is the once-a-second tick.
            if (hurts && monster->getWindHurted())
                monster->setHp(windAoyi->getAtk());
            monster->playWind(windAoyi->getAtk(),
                              {randomWindOffset(area.size.width), randomWindOffset(area.size.height)});
            // Counts catches and not the damage that follows. windAoyiOver only asks whether there
            // were none.
            windAoyi->addHurtCount();
        }
    }
}

void BattleLayer::windAoyiOver()
{
    // The feat is a whirlwind that caught nobody at all. The count has to be read before the
    // whirlwind is discarded.
    if (windAoyi->getHurtCount() == 0)
        addToCounter(eggCounters, COUNTER_WIND_FEAT, 1);
    discard(windAoyi);
    for (DiceMonster* monster : targetableMonsters()) {
        // The mark goes from every targetable monster, caught or not, so that the next whirlwind
        // starts afresh with them.
        monster->setWindHurted(false);
        if (monster->getIsInWind())
            monster->windOver();
    }
}

// The first number of the effect is a multiple of the wall's full health and the second a time in
// seconds. A wall of 100, a multiple of 2 and a bonus of 50 percent give a shield of 300.
void BattleLayer::castEarth(JsonView effect)
{
    const auto hp = static_cast<float>(wallHpMax * effect[0].asInt());
    raiseShield(static_cast<int>(hp * bonusFactor(equipEffect(EQUIP_SHIELD_PERCENT))), effect[1].asInt());
    ZrSound::shared()->playEffect(skillSound(ELEMENT_EARTH, SkillSound::Ultimate));
}

} // namespace pipwall
