#pragma once

#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"

namespace pipwall {

/// Offers full stamina for an ad, and closes when the server has granted it.
class FullPsLayer : public AdOfferPopup {
public:
    static FullPsLayer* create() { return createObject<FullPsLayer>(); }
    FullPsLayer() : AdOfferPopup(AD_POS_FULL_PS) {}

    bool init() override;
    void onEnter() override;

private:
    void adBtnDown() { showAd(); }
    void adWatched() override;
};

} // namespace pipwall
