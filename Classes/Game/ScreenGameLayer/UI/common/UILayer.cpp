/*
 * Sets a layer up to swallow touches; `onClose` plays its sound first and removes the layer last,
 * as the layer may die then.
 */
#include "Game/ScreenGameLayer/UI/common/UILayer.h"

#include "Game/shell/ScreenUI.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {

bool UILayer::init()
{
    ZrLayer::init();
    setIsSwallowTouch(true);
    setTouchEnabled(true);
    return true;
}

void UILayer::onClose()
{
    ZrSound::shared()->playEffect(CLOSE_SOUND);
    ScreenUI::instance()->removeScreenUIChild(this);
}

} // namespace pipwall
