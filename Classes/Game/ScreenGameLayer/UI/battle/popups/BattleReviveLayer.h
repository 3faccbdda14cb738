#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

class BattleLayer;
class BitmapLabel;

/// Offers, for a few seconds after the wall has fallen, to go on for an ad or for diamonds.
class BattleReviveLayer : public UIPopup {
public:
    void makeContent(BattleLayer* lost);
    void onEnter() override;

private:
    void closeCountDown();
    void stopCountDown();
    void closeBtnDown();
    void adFreeBtnDown();
    void diamondCostBtnDown();
    void showAdsOK(const std::string& position);
    void battleReviveOK();

    RefPtr<BitmapLabel> countDownLabel;
    int countDown = 0; ///< seconds
    WeakRef<BattleLayer> battle;
    RefPtr<Node> bgSprite;
};

} // namespace pipwall
