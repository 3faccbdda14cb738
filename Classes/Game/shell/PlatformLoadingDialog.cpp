/*
 * Shows a wait picture with a changeable line of text and starts a single timer while it is being
 * built. If the dialog is still running after 20 seconds, it reports the ad as failed to
 * ZrPlatformDelegate; it does not remove itself.
 */
#include "Game/shell/PlatformLoadingDialog.h"

#include "Game/ScreenGameLayer/UI/common/WaitPicture.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/shell/ZrPlatformDelegate.h"

namespace pipwall {
namespace {

constexpr float AD_TIME_OUT_SECONDS = 20;

} // namespace

bool PlatformLoadingDialog::init()
{
    if (!UILayer::init())
        return false;
    Sprite* plate = addWaitPicture(this);
    _tipLabel = addText(plate, "", 45, COLOR_WHITE, runnerPositionOn(plate) - Vec2{0, 130});
    setTouchPriority(TouchPriority::Overlay);
    scheduleOnce(&PlatformLoadingDialog::timeOver, AD_TIME_OUT_SECONDS);
    return true;
}

void PlatformLoadingDialog::setTips(const std::string& text)
{
    _tipLabel->setString(text);
}

void PlatformLoadingDialog::timeOver()
{
    ZrPlatformDelegate::shared()->showAdsFailed();
}

} // namespace pipwall
