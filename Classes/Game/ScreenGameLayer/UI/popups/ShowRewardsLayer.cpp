#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"

#include <algorithm>

namespace pipwall {

void ShowRewardsLayer::open(Others others, int touchPriority)
{
    // A late reply may find a popup open, which even when hidden would swallow the touches that close this one.
    if (!ScreenUI::instance()->isClearOnGamelayer())
        touchPriority = std::min<int>(touchPriority, TouchPriority::Popup);

    auto* popup = createObject<ShowRewardsLayer>();
    popup->makeContent(touchPriority);
    ScreenUI::instance()->addGameLayerChild(popup, others == Others::Hide);
}

void ShowRewardsLayer::makeContent(int touchPriority)
{
    setTouchPriority(touchPriority);
    keepLastRewards();
    showGrid();
}

} // namespace pipwall
