// The waves: by the clock, or early, for a reward that dwindles.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrString.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

// The first wave comes at once and the others at each interval. The timer's intArg reaches
// checkWave as its timed parameter.
void BattleLayer::beginWave()
{
    checkWave(true);
    timerMap.start(BATTLE_TIMER_WAVE, {.endFrame = BattleTimer::ENDLESS,
                                       .tickCallback = {this, &BattleLayer::checkWave},
                                       .interval = mapCfg["waveInterval"].asFloat(),
                                       .intArg = true});
}

void BattleLayer::checkWave(bool timed)
{
    if (battleEnded)
        return;
    // Before the increment currentWave is the index of the wave to make; after it, it is the
    // number shown to the player and the count of waves made so far.
    makeMonsters(currentWave);
    ++currentWave;
    showWaveNumber();

    if (currentWave < waveCount) {
        timerMap.start(BATTLE_TIMER_QUICK_WAVE,
                       {.endFrame = gameConfig("quickWaveCD").asInt() * BATTLE_TICKS_PER_SECOND,
                        .endCallback = {this, &BattleLayer::showNextWaveBtn}});
    } else {
        // After the last wave the timer is stopped, often from inside its own tick callback.
        // BattleTimer::update checks for that once the callback returns.
        timerMap.cancel(BATTLE_TIMER_WAVE);
    }
    // Only waves that come by the clock pay these coins. nextWaveBtnDown passes false and pays its
    // own reward.
    if (timed && !isSpecialBattle())
        updateBattleCoin(GameModel::shared()->getAchieveEffect(ACHIEVE_WAVE_COINS));
    ZrSound::shared()->pushBattleSound(gameConfig("nextWaveSound").asString());
    offerBuff();
}

void BattleLayer::showWaveNumber()
{
    waveLabel->setString(ZrFormat("第%d波", currentWave));
    removeAfter(addArtText(this, ZrFormat("第 %d 波", currentWave), 1, fieldCenter(), Z_HUD), 2);
}

void BattleLayer::makeMonsters(int waveIndex)
{
    for (JsonView group : waveCfg[waveIndex]) {
        const int count = group["cnt"].asInt();
        for (int index = 0; index < count; ++index)
            spawnMonster(group, index, {});
    }
}

// The health bars are added through addBatchChild and not as children of the monster, so they
// don't hang on its node.
DiceMonster* BattleLayer::addToField(JsonView group, int index, Vec2 position)
{
    DiceMonster* monster = DiceMonster::create(group, index, this, position);
    monsterLayer->addChild(monster);
    addBatchChild(monster->getHpBarBg());
    addBatchChild(monster->getHpBar());
    return monster;
}

DiceMonster* BattleLayer::spawnMonster(JsonView group, int index, Vec2 position)
{
    return monsters.emplace_back(addToField(group, index, position));
}

// The monster goes into newMonsters and not into monsters, so a summons made while a loop runs
// over monsters, as in checkWindCollider, doesn't change the list under it.
void BattleLayer::makeCallMonster(JsonView group, Vec2 position, bool withAppearEffect)
{
    DiceMonster* monster = newMonsters.emplace_back(addToField(group, 0, position));
    if (withAppearEffect)
        monster->makeAppearEffect();
}

// Monsters that can't be targeted are left out, even while they are still in the list.
int BattleLayer::getNeedMonstersCount(JsonView monsterIds) const
{
    return static_cast<int>(std::ranges::count_if(monsters, [monsterIds](const DiceMonster* monster) {
        return monster->isTargetable() && monsterIds.contains(monster->getMonsterId());
    }));
}

// Only the gold battle shows the button inside the node. Elsewhere the reward is earned by clearing the field.
void BattleLayer::showNextWaveBtn()
{
    nextWaveBtnNode->setVisible(true);
    updateNextWaveReward();
    timerMap.start(BATTLE_TIMER_NEXT_WAVE_REWARD,
                   {.endFrame = BattleTimer::ENDLESS, .tickCallback = {this, &BattleLayer::nextWaveRewardCountDown}});
}

// Leaves nextWaveReward as it is, since nextWaveBtnDown may still read it.
void BattleLayer::hideNextWaveBtn()
{
    timerMap.cancel(BATTLE_TIMER_NEXT_WAVE_REWARD);
    nextWaveBtnNode->setVisible(false);
}

// currentWave already counts the wave just made, so the first wave adds nothing to the base. With
// a base of 20, a rate of 5 and three waves made, the reward is 30 before the achievement.
void BattleLayer::updateNextWaveReward()
{
    nextWaveReward = gameConfig("quickWaveCoinBase").asInt() +
                     gameConfig("quickWaveCoinRewardRate").asInt() * (currentWave - 1) +
                     GameModel::shared()->getAchieveEffect(ACHIEVE_QUICK_WAVE_COINS);
    // Rounding up keeps the step at 1 or more for any positive loss, so the countdown reaches its
    // end. A reward of 30 with a rate of 0.25 loses 8 at a time: 22, 14, 6, and then the button is
    // hidden.
    nextWaveRewardStep = static_cast<int>(std::ceil(nextWaveReward * gameConfig("quickWaveCoinLoseRate").asDouble()));
}

void BattleLayer::nextWaveRewardCountDown()
{
    nextWaveReward -= nextWaveRewardStep;
    if (nextWaveReward <= 0)
        hideNextWaveBtn();
}

// The reward is not used up: a wave that is cleared before its own has been worked out pays the last one again.
void BattleLayer::nextWaveBtnDown()
{
    // The countdown can leave the reward at zero or below, and then neither coins nor healing are
    // given, but the wave still comes.
    if (nextWaveReward > 0 && !isSpecialBattle()) {
        updateBattleCoin(nextWaveReward);
        if (const int heal = GameModel::shared()->getAchieveEffect(ACHIEVE_QUICK_WAVE_HEAL); heal > 0)
            addWallHp(heal);
    }
    hideNextWaveBtn();
    // The restart gives the next timed wave a full interval from now. It must come before
    // checkWave: if this is the last wave, checkWave cancels the timer, and a later reset would
    // set it going again.
    if (BattleTimer* waveTimer = timerMap.find(BATTLE_TIMER_WAVE))
        waveTimer->resetEndFrame(BattleTimer::ENDLESS);
    checkWave(false);
}

} // namespace pipwall
