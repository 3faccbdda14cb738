#pragma once

#include "Game/ScreenGameLayer/UI/popups/AdOfferPopup.h"
#include "Game/data/JsonView.h"

namespace pipwall {

class SpineModel;

/// A wheel on which each ad raises a reward's multiplier, through 1, 2, 5 and 10. It grants nothing itself: collecting
/// posts the multiplier with the message of its purpose.
class BigWheelLayer : public AdOfferPopup {
public:
    enum Purpose : int { FOR_SEVEN_DAY_SIGN = 1, FOR_GOLD_SUPPLY = 2 };

    BigWheelLayer() : AdOfferPopup(AD_POS_BIG_WHEEL) {}

    /// `reward` is [REWARD_GOLD or REWARD_DIAMOND, amount] or [REWARD_ITEM, item config id, amount].
    void makeContent(int purpose, JsonView reward);

private:
    void addReward(JsonView reward);
    void makeBtns();
    void rollBtnDown() { showAd(); }
    void adWatched() override;
    void aniOver() { checkGoOn(); }
    void checkGoOn();
    void collectionBtnDown();

    int _purpose = 0;
    int _multiplier = 1;
    RefPtr<Node> _frame;
    RefPtr<SpineModel> _wheel;
    RefPtr<Node> _buttons; // empty while the wheel turns
};

} // namespace pipwall
