/*
 * Shows one fixed picture in the middle of the window, with a close button near its top right
 * corner.
 */
#include "Game/ScreenGameLayer/UI/common/CommonTips.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"

namespace pipwall {

void CommonTips::makeContent()
{
    Sprite* picture = addPicture(this, "shuoming_ditu.png", winCenter());
    addCloseButton(picture, topRightOf(picture) - Vec2{70, 70});
}

} // namespace pipwall
