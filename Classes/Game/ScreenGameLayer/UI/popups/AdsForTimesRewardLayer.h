#pragma once

#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"

namespace pipwall {

class SevenDaysLayer;

/// Asks whether a day's reward is taken as it is or multiplied for an ad, and has the sign-in popup claim it.
class AdsForTimesRewardLayer : public AdOfferPopup {
public:
    AdsForTimesRewardLayer() : AdOfferPopup(AD_POS_SIGN_TIMES) {}

    void makeContent(SevenDaysLayer* signInPopup);

private:
    void closeBtnDown() { claim(1); }
    void adsBtnDown() { showAd(); }
    void adWatched() override;
    void claim(int times);

    WeakRef<SevenDaysLayer> owner;
};

} // namespace pipwall
