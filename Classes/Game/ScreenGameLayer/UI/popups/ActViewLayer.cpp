/*
 * Shows a picture with a toggle for the showAct preference and a close button. The check mark
 * stands for the opposite of showAct: it is visible while showAct is false, both on opening and
 * after each tap.
 */
#include "Game/ScreenGameLayer/UI/popups/ActViewLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"

namespace pipwall {

bool ActViewLayer::init()
{
    if (!UIPopup::init())
        return false;
    Sprite* picture = addPicture(this, "heianfengfashixuanchuantu_ditu.png", winCenter());
    ZrButton* toggle = addButton(picture, "buzaitixing.png", {this, &ActViewLayer::noMoreTipBtnDown},
                                 {picture->getWidth() * 0.85f - 20, 130});
    _checkMark = addSprite(toggle, "lvgou.png", {20, toggle->getHeight() / 2});
    _checkMark->setVisible(!GameStatic::shared()->showAct);
    addCloseButton(picture, bottomOf(picture) + Vec2{0, 130}, CONFIRM_BUTTON);
    return true;
}

void ActViewLayer::onClose()
{
    // Posted ahead of the base class's close, so it goes out on every close through here.
    ZrMessageManager::shared()->postMessage(MSG_ACT_VIEW_CLOSED);
    UIPopup::onClose();
}

void ActViewLayer::noMoreTipBtnDown()
{
    GameStatic* preferences = GameStatic::shared();
    preferences->setShowAct(!preferences->showAct);
    _checkMark->setVisible(!preferences->showAct);
}

} // namespace pipwall
