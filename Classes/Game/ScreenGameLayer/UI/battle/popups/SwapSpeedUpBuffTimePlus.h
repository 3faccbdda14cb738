#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

class BattleBuffSelectLayer;

/// Offers to lengthen the sweep's speed-up for an ad. It closes with the buff popup that opened it.
class SwapSpeedUpBuffTimePlus : public UIPopup {
public:
    void makeContent(BattleBuffSelectLayer* opener);
    void onEnter() override;

private:
    void adsBtnDown();
    void closeBtnDown();
    void showAdsOK(const std::string& position);
    void answer(bool doubled);

    WeakRef<BattleBuffSelectLayer> buffLayer;
};

} // namespace pipwall
