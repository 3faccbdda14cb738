/*
 * Runs the timed reward box on the world page, which is either counting down or ready to claim.
 * The countdown label doubles as the state: while it exists the box cannot be claimed, and a null
 * label means it can. A claim goes to the server, and limitBoxRewardOk starts the next countdown.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/Countdown.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/net/ServerProtocol.h"
#include "framework/core/ZrAnimation.h"

namespace pipwall {
namespace {

constexpr int CLAIM_MARKER_TAG = 888;
constexpr int RED_POINT_TAG = 31;

Vec2 captionPlaceOf(const Node* box)
{
    return bottomOf(box) - Vec2{0, 10};
}

} // namespace

void GameMainLayer::makeLimitBox(Node* page, float x, float top)
{
    ZrButton* box = addControl(page, "zhujiemian_xianshibaoxiang.png", &GameMainLayer::timeLimitBoxDown, {});
    // The given height is that of the box's upper edge: top 1000 and a box 200 high put its middle
    // at 900.
    box->setPosition(x, top - box->getHeight() / 2);
    tagged(CLAIM_MARKER_TAG, addSprite(box, "zhujiemian_kelingqu.png", captionPlaceOf(box)));
    tagged(RED_POINT_TAG, addRedPoint(box, {10, 10}));
    world.limitBoxBtn = box;

    // The markers are already in place, since a running countdown hides them. No label afterwards
    // means there is nothing left to wait for.
    startLimitBoxCountdown();
    if (!world.limitBoxCountdownLabel)
        makeLimitBoxClaimable();
}

void GameMainLayer::startLimitBoxCountdown()
{
    world.limitBoxCountdownLabel = Countdown::start(world.limitBoxBtn, "limitBoxTs", captionPlaceOf(world.limitBoxBtn),
                                                    {this, &GameMainLayer::countDonwLimitBox});
    if (world.limitBoxCountdownLabel)
        showLimitBoxMarkers(false);
}

void GameMainLayer::showLimitBoxMarkers(bool visible)
{
    for (int tag : {CLAIM_MARKER_TAG, RED_POINT_TAG})
        world.limitBoxBtn->getChildByTag(tag)->setVisible(visible);
}

// Also reached from makeLimitBox with a null label, when no countdown was started.
void GameMainLayer::makeLimitBoxClaimable()
{
    Countdown::stop(world.limitBoxCountdownLabel);
    showLimitBoxMarkers(true);
    world.limitBoxBtn->runAction(createHeartBeatAnimationAction(PULSE_SCALE));
}

void GameMainLayer::countDonwLimitBox()
{
    if (!world.limitBoxCountdownLabel->showTimeLeft())
        makeLimitBoxClaimable();
}

void GameMainLayer::timeLimitBoxDown()
{
    if (world.limitBoxCountdownLabel)
        return showToast(Tip::LimitBoxNotReady);
    ServerProtocol::user_limitBoxReward();
}

void GameMainLayer::limitBoxRewardOk()
{
    // A countdown that is already running is kept, not doubled.
    if (!world.limitBoxCountdownLabel)
        startLimitBoxCountdown();
    stopPulsing(world.limitBoxBtn);
    showLastRewards();
}

} // namespace pipwall
