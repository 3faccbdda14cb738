#include "Game/shell/LoadingBar.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {

ZrProgressBar* addLoadingBar(Node* parent)
{
    const Vec2 position{winCenter().x, 200};
    ZrProgressBar* bar = ZrProgressBar::progressBarWithBgAndSize(
        Sprite::createWithFrameName("dutiaodi.png"), Sprite::createWithFrameName("dutiao.png"), Sprite::create(),
        PROGRESS_STYLE_NONE, GAME_FONT, 30, 100, true);
    place(parent, bar, position);
    addSprite(parent, "dutiaokuang.png", position);
    return bar;
}

} // namespace pipwall
