/*
 * Shows how a battle ended and settles its rewards. makeContent starts the win or loss animation,
 * and nothing is sent or listed until that has finished. Then sendResult reports to the server and
 * fills rewardArr, from which makeReward builds the list and the buttons. An ad can multiply the
 * rewards: the server is asked for the extra share, and its answer has the list built again with
 * higher amounts. Confirming leaves the battle and closes the popup.
 */
#include "Game/ScreenGameLayer/UI/battle/popups/BattleResultLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/battle/MapProgress.h"
#include "Game/ScreenGameLayer/UI/common/TouchItem.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "Game/shell/ZrPlatformDelegate.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

int rewardMultiplier()
{
    return gameConfig("battleRewardTimes").asInt();
}

/// What the amounts may cover of their panel, centred on it, so that a gold of five digits or more clears the coin.
constexpr float AMOUNT_WIDTH = 240;

/// Three cells in the first row, and the rest in the second.
Vec2 cellPosition(int index)
{
    constexpr int PER_ROW = 3;
    constexpr int SPACING = 220;
    const int row = index < PER_ROW ? 0 : 1;
    // Index 4 is the second cell of the second row: x is -300 + 220 * (4 - 3) = -80, and y is
    // -220.
    return {-300 + SPACING * (index - PER_ROW * row), -SPACING * row};
}

} // namespace

bool BattleResultLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/Item.plist");
    return true;
}

void BattleResultLayer::makeContent(bool won, JsonView collected, JsonView counters, BattleLayer* ended)
{
    isWin = won;
    rewards = collected;
    achieveCounts = counters;
    battle = ended;

    ZrSound::shared()->popMusic();
    ZrSound::shared()->playEffect(gameConfig(won ? "battleWinSound" : "battleLoseSound").asString());
    resultSkeleton =
        addSkeletonFromFiles(this, won ? "shengli" : "shibai", "appear", Play::Once, winCenter() + Vec2{10, 150});
    resultSkeleton->setCompleteListener({this, &BattleResultLayer::aniOver});
    // The rewards hang from the skeleton, so their positions are relative to it and not to the
    // screen.
    rewardNode = addNode(resultSkeleton);

    if (!won && !isSpecialBattle()) {
        GameStatic* tables = GameStatic::shared();
        ZrPlatform::shared()->recordEventWIthLable(
            "event_battleFailed", tables->getCurrentMapModeLable() + ZrStringFromInteger(tables->getCurrentMapId()));
    }
}

void BattleResultLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_TIMES_REWARD_OK, &BattleResultLayer::timesRewardOk);
    observe(MSG_SHOW_ADS_OK, &BattleResultLayer::showAdsOK);
}

void BattleResultLayer::aniOver(SpineModel*, const std::string& animation)
{
    // The looping "hold" animation completes too, again and again; without this check each round
    // would send the result once more.
    if (animation != "appear")
        return;
    if (isWin)
        resultSkeleton->playAnimation(0, "hold", true);
    // Must come before makeReward, which reads the rewardArr that is filled here.
    sendResult();
    makeReward(1);
    TutorialManager::shared()->currentStepDone();
}

void BattleResultLayer::sendResult()
{
    hasReward =
        rewards[REWARD_GOLD].asInt() > 0 || rewards[REWARD_DIAMOND].asInt() > 0 || !rewards[REWARD_ITEM].empty();
    rewardArr = makeRewardArray(rewards);
    if (isSpecialBattle()) {
        // A gold battle without rewards has nothing to report. An ordinary battle is reported even
        // then, because the map progress travels with it.
        if (hasReward)
            ServerProtocol::specialBattle_end(GameStatic::shared()->getSpecialBattleMode(), rewardArr);
        return;
    }
    // Call this once per result: a win on the frontier also opens modes and records events.
    const MapProgress progress = advanceMapProgress(isWin, battle->getCurrentWave());
    ServerProtocol::battle_end(progress.mode, progress.mapId, progress.bestWave,
                               withCounters(rewardArr, achieveCounts));
}

// Builds the list from scratch for each multiplier. Only the displayed amounts are multiplied;
// rewardArr keeps the single ones, which showAdsOK sends later.
void BattleResultLayer::makeReward(int times)
{
    rewardNode->removeAllChildren();
    scaled(0.35f, addSprite(rewardNode, ZrFormat("%d_icon.png", GameStatic::shared()->getCurrentMapId()), {-10, 330}));

    const JsonView items = rewardArr[REWARDS_ITEMS];
    for (int i = 0; i < items.size(); ++i) {
        const Json::Value item = jsonList(REWARD_ITEM, items[i][0].asInt(), items[i][1].asInt() * times);
        place(rewardNode, TouchItem::create(item, getTouchPriority()), cellPosition(i));
    }

    Sprite* panel = addSprite(rewardNode, "goldAndDiamondBg.png", {0, -410});
    shrunkTo(AMOUNT_WIDTH, addArtText(panel, rewardArr[REWARDS_DIAMONDS].asInt() * times, 1, {210, 200}));
    shrunkTo(AMOUNT_WIDTH, addArtText(panel, rewardArr[REWARDS_GOLD].asInt() * times, 1, {210, 90}));
    // The multiplied list has no button to multiply it again.
    makeButtons(times <= 1);
}

void BattleResultLayer::makeButtons(bool mayMultiply)
{
    constexpr int Y = -830;
    const ZrButton::TapCallback confirm{this, &BattleResultLayer::sureBtnDown};
    // With the second button gone, this one moves to the middle.
    const ZrButton* sure = addButton(rewardNode, CONFIRM_BUTTON, confirm, {mayMultiply ? -260 : 0, Y});
    // The tutorial gets the same callback as the button, so its pointer leads to the same exit.
    TutorialManager::shared()->pushTutController(TutStep::ConfirmResult, CONFIRM_BUTTON, 0, worldPositionOf(sure),
                                                 confirm);
    if (mayMultiply)
        addButton(rewardNode, "sanbeianniu.png", {this, &BattleResultLayer::timesRewardBtnDown}, {260, Y});
}

void BattleResultLayer::timesRewardBtnDown()
{
    // With nothing to multiply, an ad would be pointless, so the button acts as the confirm
    // button.
    if (hasReward)
        ZrPlatformDelegate::shared()->showAds(AD_POS_BATTLE_REWARD_TIMES);
    else
        sureBtnDown();
}

void BattleResultLayer::showAdsOK(const std::string& position)
{
    if (position != adPositionId(AD_POS_BATTLE_REWARD_TIMES))
        return;
    askedForMore = true;
    // The single share has gone out with the battle's result. With a multiplier of 3, two more
    // shares are requested, and the list then shows three times the amounts.
    ServerProtocol::user_timesReward(rewardMultiplier() - 1, rewardArr);
    ZrPlatform::shared()->recordEvent("event_battleRewardTimes");
}

// Offline earnings, which can open above this popup, are answered with the same message.
void BattleResultLayer::timesRewardOk()
{
    // The flag is cleared as it is read, so one ad is answered by one rebuild.
    if (std::exchange(askedForMore, false))
        makeReward(rewardMultiplier());
}

void BattleResultLayer::sureBtnDown()
{
    battle->leaveBattle();
    // The step is checked before it is reported as done, so a later battle's confirmation does not
    // touch the tutorial's progress.
    if (TutorialManager* tutorial = TutorialManager::shared(); tutorial->tutStep == TutStep::ConfirmResult) {
        tutorial->currentStepDone();
        GameModel::shared()->setTutStepLocaly(TutStep::BackHome);
    }
    onClose();
}

} // namespace pipwall
