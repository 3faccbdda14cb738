/*
 * Offers two ways to take a sign-in reward, and both end in claim. The plain button claims once at
 * a multiplier of 1, while the other claims the configured multiplier after its ad has been
 * watched.
 */
#include "Game/ScreenGameLayer/UI/popups/AdsForTimesRewardLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/SevenDaysLayer.h"
#include "Game/data/GameStatic.h"

namespace pipwall {

void AdsForTimesRewardLayer::makeContent(SevenDaysLayer* signInPopup)
{
    owner = signInPopup;
    Sprite* frame = addPicture(this, "qiridenglu_dikuang.png", winCenter());
    addText(frame, tipText(Tip::SignInTimesOffer), 45, COLOR_WHITE, centerOf(frame) + Vec2{0, 100});
    addButton(frame, "qiridenglu_lingqushibei.png", {this, &AdsForTimesRewardLayer::adsBtnDown},
              bottomOf(frame) + Vec2{170, 150});
    addButton(frame, "qiridenglu_lingqu.png", {this, &AdsForTimesRewardLayer::closeBtnDown},
              bottomOf(frame) + Vec2{-170, 150});
}

void AdsForTimesRewardLayer::adWatched()
{
    claim(gameConfig("rewardTimesValue").asInt());
}

void AdsForTimesRewardLayer::claim(int times)
{
    // The reference is weak, so the sign-in popup may be gone by now. Nothing is claimed then, but
    // this popup still closes.
    if (owner)
        owner->signWithTimes(times);
    onClose();
}

} // namespace pipwall
