#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

namespace pipwall {

/// The gold battle: rolls are free, there are no buffs between waves and no revive, and it is won when its time is up.
class SpeicalBattleLayer : public BattleLayer {
public:
    bool init() override;
    void battleEnd(bool win) override;

private:
    /// Offline earnings do not interrupt it.
    void observeMessages() override {}
    void countDownBattleTime();

    int battleTimeLeft = 0; ///< seconds
    RefPtr<BitmapLabel> battleTimeLabel;
};

} // namespace pipwall
