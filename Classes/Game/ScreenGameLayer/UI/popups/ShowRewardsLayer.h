#pragma once

#include "Game/ScreenGameLayer/UI/popups/RewardGridPopup.h"
#include "Game/shell/GameLayer.h"

namespace pipwall {

/// Shows what the last reply has granted.
class ShowRewardsLayer : public RewardGridPopup {
public:
    /// What becomes of the popups that are open, until this one closes.
    enum class Others { Stay, Hide };

    static void open(Others others, int touchPriority = TouchPriority::Popup);

    void makeContent(int touchPriority);
};

} // namespace pipwall
