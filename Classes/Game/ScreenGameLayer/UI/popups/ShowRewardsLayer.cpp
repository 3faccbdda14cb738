#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"

namespace pipwall {

void ShowRewardsLayer::open(Others others, int touchPriority)
{
    // A late reply to a screen may find a popup open. Even when hidden, that popup, its lists and their buttons
    // would swallow the touches that close this one.
    if (touchPriority > TouchPriority::Popup && !ScreenUI::instance()->isClearOnGamelayer())
        touchPriority = TouchPriority::Popup - 2;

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
