// How a monster is made from its wave group and its rows of the monster and skill tables.
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "engine/core/Random.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

/// The height of the field for which the tables give their speeds.
constexpr int DESIGN_FIELD_HEIGHT = 1148;
// Greatest shift of a shooter's attack line, up or down.
constexpr int SHOOTER_SPREAD = 30;
// Number of whole-second delays to roll from, starting at 0.
constexpr int START_DELAY_CHOICES = 6;

/// The walk from the top edge to the attack line takes equally long in every window.
int speedForWindow(int speed, int atkTrigger)
{
    // For an atkTrigger of 148 the tables assume a way of 1000. If this window offers 1200, a
    // speed of 50 becomes 60. A trigger at or beyond the design height leaves no way to divide by,
    // so the speed stays as given.
    const auto designWay = static_cast<float>(DESIGN_FIELD_HEIGHT - atkTrigger);
    const float way = GameLayer::winSize.height - static_cast<float>(atkTrigger + ATTACK_LINE_Y);
    return designWay > 0 ? static_cast<int>(static_cast<float>(speed) * way / designWay) : speed;
}

float rollStartDelay(int index)
{
    // The index adds a fraction that sets the monsters of a group apart: 3 gives 0.3 and 12 gives
    // 0.12. With a roll of 2, index 3 starts after 2.3 seconds.
    const float stagger = static_cast<float>(index) / (index < 10 ? 10.0f : 100.0f);
    const float seconds = static_cast<float>(Random::below(START_DELAY_CHOICES)) + stagger;
    // Index 0 with a roll of 0 would give no delay at all, so it gets a tenth of a second.
    return seconds > 0 ? seconds : 0.1f;
}

const char* effectKeyOfMode(int mapMode)
{
    switch (mapMode) {
    case MAP_MODE_HARD:
        return "hardModeEffect";
    case MAP_MODE_NIGHTMARE:
        return "nightMareModeEffect";
    default:
        return "effect";
    }
}

// The result is cut to a whole number.
int raised(int value, int percent)
{
    return static_cast<int>(static_cast<float>(value) * bonusFactor(percent));
}

} // namespace

DiceMonster* DiceMonster::create(JsonView group, int index, BattleLayer* battle, Vec2 position)
{
    return createObject<DiceMonster>(group, index, battle, position);
}

// The order counts. The body comes before the spawn point, which needs its width; the position
// before the bars, which are placed from it; and the traits last, since they raise values already
// read and hang icons on the bar.
bool DiceMonster::init(JsonView group, int index, BattleLayer* battle, Vec2 position)
{
    battleLayer = battle;
    monsterId = group["id"].asInt();
    const JsonView row = GameStatic::shared()->getMonsterCfg(monsterId);
    readStats(group, row);
    readSkill(GameStatic::shared()->getMonsterSkillCfg(row["skillId"].asInt()));
    makeBody();

    const float startDelay = rollStartDelay(index);
    // The zero vector means that no position was given, so a monster cannot be placed exactly at
    // the origin this way.
    setPosition(position == Vec2{} ? chooseSpawnPoint() : position);
    makeHpBar();
    applyTraits();

    // A called monster appears where it was summoned and a tutorial monster walks at once. The
    // others wait for their rolled delay.
    if (group["isCalledMonster"].asInt() == 1)
        appear();
    else if (group["isTutMonster"].asInt() == 1)
        beginMove();
    else
        timers.add({.endFrame = timerLength(startDelay), .endCallback = {this, &DiceMonster::beginMove}});
    return true;
}

// The wave group gives the strength of this particular monster, while the table row gives what is
// common to its kind.
void DiceMonster::readStats(JsonView group, JsonView row)
{
    hp = hpMax = group["hp"].asInt();
    atk = group["atk"].asInt();
    atkInterval = group["atkInterval"].asFloat();
    bulletSpeed = group["bulletSpeed"].asInt();
    dropInfo = group["dropInfo"];

    isBoss = row["isBoss"].asInt() == 1;
    atkType = row["atkType"].asInt();
    atkTrigger = row["atkTrigger"].asInt();
    // Worked out before the shooters are scattered, so that the random shift does not alter their
    // speed.
    speed = speedForWindow(group["speed"].asInt(), atkTrigger);
    if (atkType == ATTACK_SKELETON_SHOT || atkType == ATTACK_SPRITE_SHOT) { // shooters do not stand in one line
        // Drawn in a statement of its own, which fixes the order of the two random draws. Within
        // one expression C++ would leave it open. The shift is 1 to 30 and never 0.
        const int sign = randomSign();
        atkTrigger += sign * (1 + Random::below(SHOOTER_SPREAD));
    }

    hpBarOffsetY = row["height"].asInt() + 20;
    const JsonView hitTriggerInfo = row["hitTriggerInfo"];
    const int width = hitTriggerInfo[0].asInt();
    const int height = hitTriggerInfo[1].asInt();
    const int lift = hitTriggerInfo[2].asInt();
    // For a width of 100, a height of 80 and a lift of 10, the box runs from -50 to 50 across and
    // from 10 to 90 up. _halfHeight is then 50, the middle of the box above the monster's origin
    // and not half its height, and colliderTop is 90.
    _hitRect = {-(width / 2), lift, width, height};
    _halfHeight = lift + height / 2;
    colliderTop = lift + height;
}

void DiceMonster::readSkill(JsonView row)
{
    skillType = row["type"].asInt();
    skillMode = row["mode"].asInt();
    skillCd = row["cd"].asInt();
    skillTrigger = row["trigger"];
    // The numbers of the current map mode are picked once here, so the skill methods need not ask
    // for the mode.
    skillEffect = row[effectKeyOfMode(GameStatic::shared()->getCurrentMapMode())];
    skillSpineName = row["spineName"].asString();
    // Immunities follow from the skill type alone and last for life. Control immunity also wards
    // off slowing, as playSlow() tests both flags.
    isSlowImmune = skillType == SKILL_SLOW_IMMUNE || skillType == SKILL_STEADFAST_SUMMON;
    isControlImmune = skillType == SKILL_CONTROL_IMMUNE;
}

void DiceMonster::makeBody()
{
    monsterSpine = makeSkeleton(ZrStringFromInteger(monsterId));
    // The animation drives the skills through these two listeners, so they are set before the body
    // is added.
    monsterSpine->setCompleteListener({this, &DiceMonster::aniOver});
    monsterSpine->setEventListener({this, &DiceMonster::keyFrameTrigger});
    addChild(monsterSpine);

    const Size body = getContentSize();
    bodyWidth = static_cast<int>(body.width);
    // Sizes for effects that enclose the body, such as the ice: a body of 100 by 120 gets 150 by
    // 240.
    effectWidth = static_cast<int>(body.width * 1.5f);
    effectHeight = static_cast<int>(body.height * 2);
}

Vec2 DiceMonster::chooseSpawnPoint() const
{
    GameStatic* tables = GameStatic::shared();
    const JsonView waveArea = tables->getMapCfg(tables->getCurrentMapId())["waveArea"];
    // Half a body is kept free on each side. For an area from 50 to 700 and a body 100 wide, the
    // middle lands between 100 and 649. The area must be wider than the body, or the span to draw
    // from is not positive.
    const float margin = getWidth() / 2;
    const auto left = static_cast<int>(waveArea[0].asFloat() + margin);
    const auto right = static_cast<int>(waveArea[1].asFloat() - margin);
    return {left + Random::below(right - left), GameLayer::winSize.height};
}

void DiceMonster::makeHpBar()
{
    hpBarBg = Sprite::createWithFrameName("hp_barBg.png");
    hpBar = Sprite::createWithFrameName("hp_bar.png");
    hpBarBg->setPosition(getPosition() + Vec2{0, hpBarOffsetY});
    hpBar->setPosition(hpBarBg->getPosition());
    // Full width, as a new monster has all its hit points. updateShieldBar() relies on this value.
    hpBarWidth = hpBar->getWidth();
}

void DiceMonster::applyTraits()
{
    // Added on top of the speed already fitted to the window.
    if (skillType == SKILL_SWIFT)
        speed = raised(speed, effect(0));
    if (skillType != SKILL_GIANT)
        return;
    // Both are raised together, so a giant starts with full health.
    hp = hpMax = raised(hp, effect(0));
    atk = raised(atk, effect(1));
    // The icons are children of the bar's background and move along with it.
    addSprite(hpBarBg, "zhandou_buffXuedi.png", bottomOf(hpBarBg) + Vec2{-25, 45});
    addSprite(hpBarBg, "atkBuff.png", bottomOf(hpBarBg) + Vec2{25, 45});
}

} // namespace pipwall
