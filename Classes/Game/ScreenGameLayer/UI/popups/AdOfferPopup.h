#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/AdPosition.h"

#include <string>

namespace pipwall {

/// A popup that offers something for the rewarded ad of one position.
class AdOfferPopup : public UIPopup {
public:
    void onEnter() override;

protected:
    explicit AdOfferPopup(AdPosition position) : _adPosition(position) {}

    void showAd();
    /// The ad has been watched to its end. Nothing is called for one that failed.
    virtual void adWatched() = 0;

private:
    void showAdsOK(const std::string& position);

    AdPosition _adPosition;
};

} // namespace pipwall
