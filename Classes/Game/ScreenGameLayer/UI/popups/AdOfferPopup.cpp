#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"

#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {

void AdOfferPopup::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_SHOW_ADS_OK, &AdOfferPopup::showAdsOK);
}

void AdOfferPopup::showAd()
{
    ZrPlatformDelegate::shared()->showAds(_adPosition);
}

// Every open screen hears every ad, so each acts on its own position only.
void AdOfferPopup::showAdsOK(const std::string& position)
{
    if (position == adPositionId(_adPosition))
        adWatched();
}

} // namespace pipwall
