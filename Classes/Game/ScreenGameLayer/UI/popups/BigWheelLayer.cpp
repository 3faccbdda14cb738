/*
 * Runs a wheel that is spun by watching ads. The result is drawn as soon as the ad is over, and
 * the animation merely plays out to it. While it turns there are no buttons; its end brings them
 * back for the new multiplier, or collects at once when the top is reached.
 */
#include "Game/ScreenGameLayer/UI/popups/BigWheelLayer.h"

#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameEnums.h"
#include "Game/net/ServerProtocol.h"
#include "engine/core/Random.h"
#include "framework/core/ZrAnimation.h"
#include "framework/core/ZrString.h"

#include <algorithm>
#include <vector>

namespace pipwall {
namespace {

constexpr int TOP_MULTIPLIER = 10;

/// A multiplier from which the wheel can still be spun.
struct Stage {
    int multiplier;
    const char* collectFrame;
    const char* spinFrame;
    std::vector<int> outcomes; ///< all equally likely
};

const Stage& stageOf(int multiplier)
{
    // Repeated entries set the odds. From 1, the chances are 1 in 8 for 10, 2 in 8 for 5 and 5 in
    // 8 for 2; from 2, they are 1 in 3 for 10 and 2 in 3 for 5; from 5, the next spin is sure to
    // give 10.
    static const Stage STAGES[] = {
        {1, "dazhuanpan_shoujianniu.png", "dazhuanpan_erdaoshibeianniu.png", {10, 5, 5, 2, 2, 2, 2, 2}},
        {2, "dazhuanpan_shouji2anniu.png", "dazhuanpan_wudaoshibeianniu.png", {10, 5, 5}},
        {5, "dazhuanpan_shouji5anniu.png", "dazhuanpan_shibeianniu.png", {10}},
    };
    // The multiplier must be one of the table's. The top multiplier has no stage, so callers check
    // for it first.
    return *std::ranges::find(STAGES, multiplier, &Stage::multiplier);
}

} // namespace

void BigWheelLayer::makeContent(int purpose, JsonView reward)
{
    _purpose = purpose;
    _multiplier = 1;
    _frame = addPicture(this, "dazhuanpan_ditu.png", winCenter());
    _wheel =
        place(_frame, SpineModel::createWithFileName("bigWheel", "default", false), centerOf(_frame) + Vec2{0, 122});
    _wheel->setCompleteListener({this, &BigWheelLayer::aniOver});
    addReward(reward);
    _buttons = addNode(_frame);
    makeBtns();
}

void BigWheelLayer::addReward(JsonView reward)
{
    Sprite* background = addSprite(_frame, "itemRewardBg.png", bottomOf(_frame) + Vec2{0, 300});
    // Relies on the gold, diamond and item kinds being consecutive. Any other kind shows no icon
    // and an amount of 0.
    const bool canMultiply = reward[0].asInt() >= REWARD_GOLD && reward[0].asInt() <= REWARD_ITEM;
    if (canMultiply)
        scaled(0.6f, addSprite(background, rewardIconName(reward), centerOf(background)));
    addArtText(background, canMultiply ? rewardAmount(reward) : 0, 0.4f, bottomOf(background));
}

void BigWheelLayer::makeBtns()
{
    const Stage& stage = stageOf(_multiplier);
    addButton(_buttons, stage.collectFrame, {this, &BigWheelLayer::collectionBtnDown}, {350, 300});
    addButton(_buttons, stage.spinFrame, {this, &BigWheelLayer::rollBtnDown}, {880, 300})
        ->runAction(createBreathAnimationAction(1));
}

void BigWheelLayer::adWatched()
{
    // Takes the buttons away so that nobody can collect or start another ad in the middle of a
    // spin.
    _buttons->removeAllChildren();
    if (_multiplier != TOP_MULTIPLIER) {
        const std::vector<int>& outcomes = stageOf(_multiplier).outcomes;
        _multiplier = outcomes[Random::below(static_cast<int>(outcomes.size()))];
    }
    // Clears the pose left by the previous spin before the next animation, such as "to_5", starts.
    _wheel->setToSetupPose();
    _wheel->playAnimation(0, ZrFormat("to_%d", _multiplier), false);
    ServerProtocol::show_adsOver();
}

void BigWheelLayer::checkGoOn()
{
    if (_multiplier == TOP_MULTIPLIER)
        collectionBtnDown();
    else
        makeBtns();
}

void BigWheelLayer::collectionBtnDown()
{
    // An unknown purpose posts nothing, but the popup still closes.
    if (_purpose == FOR_SEVEN_DAY_SIGN)
        ZrMessageManager::shared()->postMessage(MSG_WHEEL_SEVEN_DAY_OVER, _multiplier);
    else if (_purpose == FOR_GOLD_SUPPLY)
        ZrMessageManager::shared()->postMessage(MSG_WHEEL_SUPPLY_GOLD_OVER, _multiplier);
    onClose();
}

} // namespace pipwall
