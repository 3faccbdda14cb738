/*
 * Builds the pieces of an ultimate, places and animates them, and passes their damage on to the
 * battle. A factory fixes the element, the attack and the table values through initPiece. Fire,
 * thunder and water then wait for appear(), while the whirlwind is set up in full at creation and
 * moved by updateWindPos(). Fire strikes by a timer and thunder by an event in its animation,
 * whereas ice hands its damage and freezing time to the battle while it is being created. The
 * battle layer is held as a plain pointer, so it must outlive the piece.
 */
#include "Game/ScreenGameLayer/UI/battle/units/AoYi.h"

#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrMessageManager.h"

#include <cmath>

namespace pipwall {
namespace {

// Divides the window's width to fit the wall to the screen: a window 1700 wide gives a scale of
// 0.5, times the row's own scale.
constexpr float FIRE_WALL_DRAWN_WIDTH = 3400;
constexpr float FIRE_PUSH_DELAY = 0.5f;

// The level factor counts twice, and the mage table is tuned to that.
int ultimateDamage(JsonView masterRow, int level, int atkBonus)
{
    const int equipPercent = GameModel::shared()->getEquipEffect(masterRow["elementType"].asInt(), EQUIP_EFFECT_ATK);
    const float levelFactor = 1 + static_cast<float>(level - 1) * masterRow["atkGrowth"].asFloat();
    const float base = static_cast<float>(masterRow["atkBase"].asInt()) * bonusFactor(equipPercent) * levelFactor;
    // With atkBase 100, growth 0.1, level 3, a damage rate of 1 and bonus factors of 1, the level
    // factor is 1.2 and base is 120. Then 120 * 2.2 * 1.6 * 1.2 = 506.88, which the cast cuts to
    // 506.
    return static_cast<int>(base * 2.2 * 1.6 * levelFactor * masterRow["aoyiDamageRate"].asFloat() *
                            bonusFactor(atkBonus));
}

/// The centre of a piece of that extent, at a random place of a grid of half its extent that covers the span.
int randomGridLine(int from, int span, int extent)
{
    // A span of 1000 and an extent of 200 give 8 steps, so centres run from 100 to 900 past
    // `from`, 100 apart. Rounding up lets the last piece reach past an uneven span by less than
    // half its extent. An extent of 0 would divide by zero, so it takes a single line instead.
    const int steps = extent > 0 ? static_cast<int>(std::ceil((span - extent) / (extent * 0.5))) : 0;
    return from + extent / 2 + extent * Random::below(steps + 1) / 2;
}

} // namespace

AoYi* AoYi::createFireAoyi(int masterId, JsonView row, int fireRise, BattleLayer* battleLayer, int atkBonus)
{
    auto* wall = makeAutoreleased<AoYi>();
    wall->initFireAoyi(masterId, row, fireRise, battleLayer, atkBonus);
    return wall;
}

AoYi* AoYi::createLightAoyi(int masterId, BattleLayer* battleLayer, int atkBonus)
{
    auto* strike = makeAutoreleased<AoYi>();
    strike->initLightAoyi(masterId, battleLayer, atkBonus);
    return strike;
}

AoYi* AoYi::createIceAoyi(int masterId, BattleLayer* battleLayer, int atkBonus)
{
    auto* burst = makeAutoreleased<AoYi>();
    burst->initIceAoyi(masterId, battleLayer, atkBonus);
    return burst;
}

AoYi* AoYi::createWindAoyi(int masterId, BattleLayer* battleLayer, int atkBonus)
{
    auto* wind = makeAutoreleased<AoYi>();
    wind->initWindAoyi(masterId, battleLayer, atkBonus);
    return wind;
}

void AoYi::initPiece(int masterId, BattleLayer* battle, int atkBonus)
{
    const GameModel* model = GameModel::shared();
    GameStatic* tables = GameStatic::shared();
    const JsonView row = tables->getMagicianCfg(model->getMasterIndex(masterId));
    battleLayer = battle;
    type = row["elementType"].asInt();
    // Worked out once at creation, so a piece that appears after a delay still strikes with the
    // attack it was made with.
    atk = ultimateDamage(row, model->getMasterLevel(masterId), atkBonus);
    aoyiFileName = row["aoyiFileName"].asString();
    aoyiEffect = row["aoyiEffect"];
    waveArea = tables->getMapCfg(tables->getCurrentMapId())["waveArea"];
}

void AoYi::initFireAoyi(int masterId, JsonView row, int rise, BattleLayer* battle, int atkBonus)
{
    initPiece(masterId, battle, atkBonus);
    // Must follow initPiece, which stores the table's whole list of walls here. The later code
    // reads this wall's row by index.
    aoyiEffect = row;
    fireRise = rise;
}

void AoYi::initLightAoyi(int masterId, BattleLayer* battle, int atkBonus)
{
    initPiece(masterId, battle, atkBonus);
}

void AoYi::initIceAoyi(int masterId, BattleLayer* battle, int atkBonus)
{
    initPiece(masterId, battle, atkBonus);
    const GameModel* model = GameModel::shared();
    // The level part starts at level 2: with 3 seconds and 0.2 more a level, a level 6 mage
    // freezes for 3 + 0.2 * 5 = 4 seconds, before equipment lengthens it.
    const double seconds = aoyiEffect[2].asInt() + aoyiEffect[3].asDouble() * (model->getMasterLevel(masterId) - 1);
    iceTime = static_cast<float>(seconds * bonusFactor(model->getEquipEffect(EQUIP_FREEZE_PERCENT)));
    battleLayer->setIceAoyiDamage(atk);
    battleLayer->setIceAoyiTime(iceTime);
}

void AoYi::initWindAoyi(int masterId, BattleLayer* battle, int atkBonus)
{
    initPiece(masterId, battle, atkBonus);
    const int sign = randomSign();
    const int leastDegrees = aoyiEffect[0].asInt();
    // The + 1 makes the greatest angle reachable: 30 to 60 draws from 31 values.
    const int degrees = leastDegrees + Random::below(aoyiEffect[1].asInt() - leastDegrees + 1);
    const double angle = degrees * sign * ROUGH_PI / 180;
    // The angle is measured from the vertical, hence sine for x and cosine for y. At 30 degrees
    // and speed 10 the step is (5, 8.66), or (-5, 8.66) with the other sign.
    windSpeed = Vec2{std::sin(angle), std::cos(angle)} * aoyiEffect[3].asFloat();
    windSize = {aoyiEffect[4].asFloat(), aoyiEffect[5].asFloat()};

    showSkeleton();
    // The lower edge starts right on the attack line, which counts as touching it. The step taken
    // before the first bounce test lifts it clear when the angle is below 90 degrees.
    setPosition(GameLayer::winSize.width / 2, ATTACK_LINE_Y + windSize.height / 2);
    playWindFly();
}

void AoYi::onEnter()
{
    Node::onEnter();
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_PAUSE, &AoYi::pauseAni);
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_RESUME, &AoYi::resumeAni);
}

void AoYi::showSkeleton()
{
    aoyiSpine = makeSkeleton(aoyiFileName);
    aoyiSpine->setCompleteListener({this, &AoYi::aniOver});
    aoyiSpine->setEventListener({this, &AoYi::keyFrameTrigger});
    addChild(aoyiSpine);
}

// The element chosen in initPiece decides the rest. Thunder and water draw their place here and
// not at creation, so a delayed piece has no position until it appears.
void AoYi::appear()
{
    showSkeleton();
    if (type == ELEMENT_FIRE) {
        riseAsFireWall();
    } else if (type == ELEMENT_THUNDER) {
        setPosition(randomGridPoint());
        playLight();
    } else if (type == ELEMENT_WATER) {
        setPosition(randomGridPoint());
        playBoom();
    }
}

void AoYi::riseAsFireWall()
{
    const Size window = GameLayer::winSize;
    const float x = window.width / 2;
    aoyiSpine->setScale(window.width / FIRE_WALL_DRAWN_WIDTH * aoyiEffect[0].asFloat());
    playFly();
    setPosition(x, ATTACK_LINE_Y);
    // Rises to its own height in the time its row gives, then sweeps to the top of the window in
    // half a second. The end of the animation, not of this movement, removes the wall.
    runAction(act::sequence(act::moveTo(aoyiEffect[2].asFloat(), {x, ATTACK_LINE_Y + fireRise}),
                            act::moveTo(0.5f, {x, window.height})));
    // The blow has its own timer and does not depend on how far the wall has risen.
    scheduleOnce(&AoYi::doFireWave, FIRE_PUSH_DELAY);
    ZrSound::shared()->playEffect(skillSound(type, SkillSound::Ultimate));
}

Vec2 AoYi::randomGridPoint() const
{
    const int left = waveArea[0].asInt();
    const int fieldHeight = static_cast<int>(GameLayer::winSize.height) - ATTACK_LINE_Y;
    // x stays within the wave area and y runs from the attack line to the top of the window, each
    // on a grid of half the piece's size.
    const int x = randomGridLine(left, waveArea[1].asInt() - left, aoyiEffect[0].asInt());
    return {x, randomGridLine(ATTACK_LINE_Y, fieldHeight, aoyiEffect[1].asInt())};
}

void AoYi::playFly()
{
    aoyiSpine->playAnimation(0, "fly", false);
}

void AoYi::playLight()
{
    aoyiSpine->playAnimation(0, "play_lei", false);
}

void AoYi::playBoom()
{
    restartAnimation(aoyiSpine, "boom", false);
    setRotation(0);
    ZrSound::shared()->pushBattleSound(skillSound(type, SkillSound::Ultimate));
}

void AoYi::playWindFly()
{
    aoyiSpine->playAnimation(0, "fly", true);
}

void AoYi::doFireWave()
{
    // The push-back adds the equipment's share to the row's value, and is read when the wave
    // strikes, unlike the attack.
    battleLayer->makeFireEffect(atk, aoyiEffect[1].asInt() + GameModel::shared()->getEquipEffect(EQUIP_FIRE_PUSH));
}

void AoYi::keyFrameTrigger(SpineModel*, const std::string& event)
{
    // The strike hurts on this key frame, so damage and sound match the picture. Without the event
    // in the skeleton, thunder would do no damage.
    if (event != "lei_boom")
        return;
    battleLayer->lightAoyiDamage(this);
    ZrSound::shared()->pushBattleSound(skillSound(type, SkillSound::Ultimate));
}

void AoYi::aniOver()
{
    // A looping animation also reports completion at the end of each round, which would take the
    // whirlwind off the field after its first.
    if (type != ELEMENT_WIND)
        removeFromParent();
}

Rect AoYi::getColliderRect() const
{
    if (type == ELEMENT_THUNDER)
        return areaAround(getPosition(), aoyiEffect[0].asInt(), aoyiEffect[1].asInt());
    // The position is the centre of the whirlwind, so half the size is taken off to get the
    // corner.
    if (type == ELEMENT_WIND)
        return {getPosition() - windSize.center(), windSize};
    return {};
}

void AoYi::updateWindPos()
{
    setPosition(getPosition() + windSpeed);
    const Rect area = getColliderRect();
    // Tested after the step, against the edges of the whirlwind and not its centre. The upper
    // limit is a height above the attack line, not the top of the window.
    if (area.maxX() >= waveArea[1].asFloat() || area.minX() <= waveArea[0].asFloat())
        windSpeed.x = -windSpeed.x;
    else if (area.maxY() >= ATTACK_LINE_Y + aoyiEffect[6].asFloat() || area.minY() <= ATTACK_LINE_Y)
        windSpeed.y = -windSpeed.y;
    setZOrder(depthAt(getPositionY()));
    // Only counted up here; whoever applies the damage starts it again through
    // setWindMovedFrame().
    ++windMovedFrame;
}

} // namespace pipwall
