/*
 * Plays a battle by the script of the tutorial's steps. A message about a new step makes
 * showTutObj set the scene: roll a fixed die, bring on monsters, draw a hint or let the fight run.
 * The step then ends through checkTutState, which is reached from a timer, a landed die, the
 * guided merge, a cleared field, a finished animation or the first ultimate. It removes the step's
 * drawings and reports the step as done to TutorialManager. What the script does not cover goes on
 * to BattleLayer.
 */
#include "Game/ScreenGameLayer/UI/battle/TutBattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonCache.h"
#include "framework/core/ZrAnimation.h"
#include "framework/platform/Vibration.h"

#include <algorithm>

namespace pipwall {
namespace {

// The second number of a cell is its row; resetSwapPos relies on the same rows for the wind and
// earth dice.
constexpr char MERGE_TARGET_CELL[] = "1-0";
constexpr char MERGE_MOVER_CELL[] = "0-3";

/// The die with which a step introduces its element.
struct ScriptedRoll {
    int step;
    const char* cell;
    Element element;
};

constexpr ScriptedRoll SCRIPTED_ROLLS[] = {
    {TutStep::RollFireDie, "0-3", ELEMENT_FIRE},
    {TutStep::RollWaterDie, "2-1", ELEMENT_WATER},
    {TutStep::RollWindDie, "3-4", ELEMENT_WIND},
    {TutStep::RollEarthDie, "4-2", ELEMENT_EARTH},
};

/// These steps end when the field is clear.
constexpr int SCRIPTED_FIGHTS[] = {TutStep::ThunderFight, TutStep::FireFight, TutStep::WaterFight, TutStep::WindFight,
                                   TutStep::EarthFight};

// How long the steps last that end by the clock.
constexpr float OPENING_SECONDS = 3;
constexpr float GLANCE_SECONDS = 1;
constexpr float AFTER_FIGHT_SECONDS = 0.5f;
constexpr float REAL_WAVE_SECONDS = 5;

constexpr int REPEL_DISTANCE = 100;
constexpr int TWIST_SECONDS = 3;

int currentStep()
{
    return TutorialManager::shared()->tutStep;
}

bool isScriptedFight(int step)
{
    return std::ranges::count(SCRIPTED_FIGHTS, step) > 0;
}

// Null for a step that rolls no scripted die, so callers also use it as a test.
const ScriptedRoll* scriptedRoll(int step)
{
    const auto* roll = std::ranges::find(SCRIPTED_ROLLS, step, &ScriptedRoll::step);
    return roll == std::end(SCRIPTED_ROLLS) ? nullptr : roll;
}

} // namespace

TutBattleLayer* TutBattleLayer::create()
{
    return createObject<TutBattleLayer>();
}

bool TutBattleLayer::init()
{
    if (!BattleLayer::init())
        return false;
    grayDiceBg->setVisible(false);
    backBtn->setVisible(false);
    setTouchEnabled(false);
    // In the order of rolling: the target lands first, then the die that will be dragged onto it.
    tutDiceCells = {MERGE_TARGET_CELL, MERGE_MOVER_CELL};
    tutNode = addNode(this, {}, Z_HUD);

    makeOpeningWave();
    registerPointers();
    for (const char* skeleton : {"400036", "grayDiceAppear"})
        SkeletonCache::shared().load(skeleton);
    // Ends the opening step by the clock, after the monsters have had three seconds to walk in.
    scheduleOnce(&TutBattleLayer::checkTutState, OPENING_SECONDS);
    return true;
}

// All scripted monsters count as the first of two waves, so that an empty field does not end the battle.
void TutBattleLayer::makeOpeningWave()
{
    waveCount = 2;
    currentWave = 1;
    showWaveNumber();
    const auto [width, height] = GameLayer::winSize;
    spawnMonster(gameConfig("tutMonster"), 0, {width * 0.5f, height});
    // Starts 50 higher than the first one, so the two do not come in side by side.
    spawnMonster(gameConfig("tutMonster"), 0, {width * 0.3f, height + 50});
}

void TutBattleLayer::registerPointers()
{
    TutorialManager* tutorial = TutorialManager::shared();
    const Vec2 barCorner = diceCountBg->getPosition() + Vec2{-280, 20 - diceCountBg->getHeight() / 2};
    tutorial->setHighLightRect({convertToWorldSpace(barCorner), {350, 150}});
    tutorial->pushTutRegion(TutStep::CastUltimate, POINTING_HAND,
                            getMaster(columnOfElement(ELEMENT_THUNDER))->getPosition() + Vec2{100, 0});
}

void TutBattleLayer::observeMessages()
{
    observe(MSG_TUT_STEP_CHANGED, &TutBattleLayer::showTutObj);
}

// The loop starts here and runs through the opening; checkTutState stops it when the BattleOpens
// step ends.
void TutBattleLayer::readyToWork()
{
    checkFire();
    scheduleUpdate();
}

// Works in two parts. Steps that roll an element's die or fight with it are handled by the tables
// above, and the switch takes the single steps. A step that starts no timer, roll or animation
// here waits for the player or for the field to clear.
void TutBattleLayer::showTutObj()
{
    const int step = currentStep();
    if (scriptedRoll(step)) {
        // The die is launched before the fight is held. It still flies with the loop stopped, and
        // its landing in diceBornDown ends the step.
        rollDice();
        makeTutMonster(step);
        holdFight();
    } else if (isScriptedFight(step)) {
        resetSwapPos(step);
        runFight();
    }

    switch (step) {
    case TutStep::BeforeFirstDice:
        scheduleOnce(&TutBattleLayer::checkTutState, GLANCE_SECONDS);
        break;
    case TutStep::RollFirstDice:
        rollDice();
        break;
    case TutStep::ShowMatchingDice:
        showMatchingDice();
        scheduleOnce(&TutBattleLayer::checkTutState, GLANCE_SECONDS);
        break;
    case TutStep::FirstMerge:
        showMergeGesture();
        setTouchEnabled(true);
        break;
    case TutStep::GrayDiceAppear:
        addSkeleton(diceBoard, "grayDiceAppear", "play", Play::Once, {})
            ->setCompleteListener({this, &TutBattleLayer::grayDiceAppearOver});
        break;
    // Unlike the scripted fights, this step ends after five seconds, whether or not the field is
    // clear by then.
    case TutStep::RealWave:
        checkWave(false);
        checkAutoMakeDice();
        scheduleOnce(&TutBattleLayer::checkTutState, REAL_WAVE_SECONDS);
        break;
    // The fight stands still with the thunder master at full power, so nothing can change before
    // the player is asked to use it.
    case TutStep::UltimateReady:
        getMaster(columnOfElement(ELEMENT_THUNDER))->makeFullPower();
        holdFight();
        break;
    case TutStep::FinishBattle:
        runFight();
        ZrMessageManager::shared()->postMessage(MSG_BATTLE_RESUME);
        break;
    }
}

// The cleanup depends on the step that is ending, so it has to come before currentStepDone.
void TutBattleLayer::checkTutState()
{
    tutNode->removeAllChildren();
    if (currentStep() == TutStep::BattleOpens)
        unscheduleUpdate();
    if (currentStep() == TutStep::ShowMatchingDice) {
        for (DiceItem* dice : firstPair()) {
            // Stopping the heartbeat can catch a die at any size, so the scale is set back by
            // hand.
            dice->stopAllActions();
            dice->setScale(1);
        }
    }
    TutorialManager::shared()->currentStepDone();
}

void TutBattleLayer::runFight()
{
    scheduleUpdate();
    setTouchEnabled(true);
}

// The layer will not hear the end of a drag that is under way, and a die left in the air would block the board.
void TutBattleLayer::holdFight()
{
    unscheduleUpdate();
    cancelDrag();
    setTouchEnabled(false);
}

// The mover comes first and the target second, and callers unpack the pair in that order. The
// cells are looked up anew on each call, so it is meant for the time between the landing of both
// dice and their merge.
std::array<DiceItem*, 2> TutBattleLayer::firstPair() const
{
    return {getDiceWithCoordinate(MERGE_MOVER_CELL), getDiceWithCoordinate(MERGE_TARGET_CELL)};
}

void TutBattleLayer::showMatchingDice()
{
    anchored(ANCHOR_BOTTOM_LEFT, addPicture(tutNode, "zhandou_tut10.png", {}));
    for (DiceItem* dice : firstPair())
        dice->runAction(createHeartBeatAnimationAction(1.3f));
}

void TutBattleLayer::showMergeGesture()
{
    anchored(ANCHOR_BOTTOM_LEFT, addPicture(tutNode, "zhandou_tut12.png", {}));
    const auto [mover, target] = firstPair();
    handFromPos = mover->getPosition();
    handToPos = target->getPosition();

    Sprite* hand = anchored(ANCHOR_TOP_RIGHT, addSprite(tutNode, POINTING_HAND, handFromPos));
    hand->setFlipX(true);
    // One round is a second of moving, half a second of rest on the target, and a jump back.
    // Without the jump, the later rounds would start where they end and the hand would stand
    // still.
    hand->runAction(act::forever(
        act::sequence(act::moveTo(1, handToPos), act::delay(0.5f), act::call({this, &TutBattleLayer::resetHandPos}))));
}

void TutBattleLayer::resetHandPos(Node* hand)
{
    hand->setPosition(handFromPos);
}

// Called while the step's die is being rolled, so the monsters stand ready when the fight starts.
// Wind and earth also make theirs the target monster.
void TutBattleLayer::makeTutMonster(int step)
{
    const Vec2 stage{winCenter().x, 1560};
    switch (step) {
    case TutStep::RollFireDie:
        for (const Vec2 offset : {Vec2{0, -10}, Vec2{10, -5}, Vec2{-10, -5}})
            spawnMonster(gameConfig("tutMonster"), 0, stage + offset);
        break;
    case TutStep::RollWaterDie:
        spawnMonster(gameConfig("tutIceMonster"), 0, stage)->doCommonSkill();
        break;
    case TutStep::RollWindDie:
        setTargetMonster(spawnMonster(gameConfig("tutWindMonster"), 0, stage));
        getTargetMonster()->doChantSkill();
        break;
    case TutStep::RollEarthDie:
        setTargetMonster(spawnMonster(gameConfig("tutSoilMonster"), 0, stage));
        break;
    }
}

// The sweep jumps to the new die, so that it fires first.
void TutBattleLayer::resetSwapPos(int step)
{
    if (step != TutStep::WindFight && step != TutStep::EarthFight)
        return;
    // These are the rows of the scripted wind and earth dice, in cells 3-4 and 4-2. The line is
    // drawn one cell further up: for row 4 it stands at BOARD_BOTTOM plus five cells.
    swapRow = step == TutStep::WindFight ? 4 : 2;
    swapLine->setPositionY(static_cast<float>(BOARD_BOTTOM + CELL_SIZE * (swapRow + 1)));
    checkFire();
    // Counting starts again from zero, so that steps made towards the previous row do not shorten
    // the stay on this one.
    swapStepCounter = 0;
}

void TutBattleLayer::grayDiceAppearOver()
{
    checkTutState();
}

// In a scripted fight no further dice are made, so the board keeps to the script.
void TutBattleLayer::checkAutoMakeDice()
{
    if (!isScriptedFight(currentStep()))
        BattleLayer::checkAutoMakeDice();
}

// The step decides the die: the next of the first pair, an element's fixed die, or an ordinary
// roll by the base class. With no free cell, nothing is rolled.
void TutBattleLayer::rollDice()
{
    if (freeCells.empty())
        return;
    if (currentStep() == TutStep::RollFirstDice) {
        launchDice(DiceItem::createDiceItem(tutDiceCells.front(), 1, ELEMENT_THUNDER));
        tutDiceCells.erase(tutDiceCells.begin());
    } else if (const ScriptedRoll* roll = scriptedRoll(currentStep())) {
        launchDice(DiceItem::createDiceItem(roll->cell, 1, roll->element));
    } else {
        BattleLayer::rollDice();
    }
}

// The first die of the pair finds a cell still waiting and rolls the second, whose landing then
// ends the step. An element's die ends its step at once. After RollEarthDie a landing goes on to
// automatic rolling, as the script no longer waits for dice. This relies on the numeric order of
// the steps.
void TutBattleLayer::diceBornDown(SpineModel* flight, DiceItem* dice)
{
    landDice(flight, dice);
    if (!tutDiceCells.empty())
        rollDice();
    else if (currentStep() > TutStep::RollEarthDie)
        checkAutoMakeDice();
    else
        checkTutState();
}

void TutBattleLayer::moveEnd(const Touch& touch)
{
    if (currentStep() != TutStep::FirstMerge) {
        BattleLayer::moveEnd(touch);
        return;
    }
    const auto [mover, target] = firstPair();
    // In the guided merge, only the mover dropped on the target counts. Any other drag is undone,
    // and the step goes on waiting.
    if (dragDice != mover || diceUnder(touch) != target) {
        cancelDrag();
        return;
    }
    mergeDice(mover, target);
    checkTutState();
    vibrateShot();
}

bool TutBattleLayer::emptyCellsFire() const
{
    return currentStep() > TutStep::GrayDiceAppear;
}

// The loop calls this in every frame in which the field is empty.
void TutBattleLayer::nextWaveBtnDown()
{
    // The base class is not called, so outside the scripted fights an empty field does nothing
    // here.
    if (isScriptedFight(currentStep()))
        scheduleOnce(&TutBattleLayer::checkTutState, AFTER_FIGHT_SECONDS);
}

// Slow, twist and repel get fixed outcomes. The rest goes to the base class, including a repel
// bullet that has no target monster.
void TutBattleLayer::applyHitEffect(DiceBullet* bullet, DiceMonster* monster)
{
    const int type = bullet->getAtkType();
    if (type == ATTACK_SLOW)
        slowMonster(bullet, monster, true);
    else if (type == ATTACK_TWIST)
        twistMonster(bullet, monster, TWIST_SECONDS);
    else if (type == ATTACK_REPEL && bullet->getTargetMonster())
        monster->playRepel(REPEL_DISTANCE);
    else
        BattleLayer::applyHitEffect(bullet, monster);
}

void TutBattleLayer::doAoyiPre(int masterId)
{
    BattleLayer::doAoyiPre(masterId);
    // Later ultimates leave the script alone, since only this step waits for one.
    if (currentStep() == TutStep::CastUltimate)
        checkTutState();
}

} // namespace pipwall
