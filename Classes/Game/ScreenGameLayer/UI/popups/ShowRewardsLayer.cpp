/*
 * Builds the reward grid from the last reply and only then adds it to the screen, with the caller
 * choosing whether other popups stay visible.
 */
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"

namespace pipwall {

void ShowRewardsLayer::open(Others others, int touchPriority)
{
    auto* popup = createObject<ShowRewardsLayer>();
    popup->makeContent(touchPriority);
    ScreenUI::instance()->addGameLayerChild(popup, others == Others::Hide);
}

void ShowRewardsLayer::makeContent(int touchPriority)
{
    // Comes first, since showGrid passes this priority on to the cells.
    setTouchPriority(touchPriority);
    keepLastRewards();
    showGrid();
}

} // namespace pipwall
