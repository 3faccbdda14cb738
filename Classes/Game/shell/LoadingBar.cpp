/*
 * Puts a progress bar and its frame at the same spot, centred across the window, as two siblings
 * under the given parent.
 */
#include "Game/shell/LoadingBar.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {

ZrProgressBar* addLoadingBar(Node* parent)
{
    const Vec2 position{winCenter().x, 200};
    ZrProgressBar* bar = place(parent, makePlainBar("dutiaodi.png", "dutiao.png", 100), position);
    addSprite(parent, "dutiaokuang.png", position);
    return bar;
}

} // namespace pipwall
