#pragma once

#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"

namespace pipwall {

/// The seven day cards of the sign-in. Today is claimed at once; the earliest missed day costs an ad.
class SevenDaysLayer : public AdOfferPopup {
public:
    SevenDaysLayer() : AdOfferPopup(AD_POS_SEVEN_DAY_RESIGN) {}

    bool init() override;
    void onEnter() override;

    /// Claims the day whose button was pressed last.
    void signWithTimes(int times);

private:
    void makeContent();
    void addCard(int day, int pictureSet);
    /// Null for a day that cannot be claimed now.
    ZrButton* makeClaimButton(int day);

    void signBtnDown(Node* sender);
    void delaySignBtnDown(Node* sender);
    void adWatched() override;
    void bigWheelRollOver(int times) { signWithTimes(times); }
    void signOk();

    RefPtr<Node> bgSprite;
    int signDay = 0;
    bool isReSign = false;
};

} // namespace pipwall
