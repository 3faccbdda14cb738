/*
 * Sets up what popups share: touches swallowed at the popup priority, a dimmed background, and a
 * closing that plays its sound unless muted. The removal comes last in `onClose`, since the popup
 * may be gone after it.
 */
#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include "Game/ScreenGameLayer/UI/common/UILayer.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/scene/LayerColor.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {

bool UIPopup::init()
{
    ZrLayer::init();
    setIsSwallowTouch(true);
    setTouchPriority(TouchPriority::Popup);
    setTouchEnabled(true);
    bgLayer = place(this, LayerColor::create(MODAL_DIM));
    return true;
}

void UIPopup::onClose()
{
    if (!isMute)
        ZrSound::shared()->playEffect(CLOSE_SOUND);
    ScreenUI::instance()->removeGameLayerChild(this);
}

ZrButton* UIPopup::addCloseButton(Node* parent, Vec2 position, const std::string& frameName)
{
    // `onClose` is virtual, so the button runs the override of a derived popup.
    return addButton(parent, frameName, {this, &UIPopup::onClose}, position);
}

} // namespace pipwall
