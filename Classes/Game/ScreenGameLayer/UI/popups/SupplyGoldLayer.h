#pragma once

#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"

namespace pipwall {

/// Offers gold for an ad, and gives way to the rewards popup when the server has granted it.
class SupplyGoldLayer : public AdOfferPopup {
public:
    SupplyGoldLayer() : AdOfferPopup(AD_POS_SUPPLY_GOLD) {}

    bool init() override;
    void onEnter() override;

private:
    void supplyBtnDown() { showAd(); }
    void adWatched() override;
    void supplyGoldOk();
    /// The server alone decides the amount, so a multiplier changes nothing.
    void bigWheelRollOver(int /*multiplier*/) {}
};

} // namespace pipwall
