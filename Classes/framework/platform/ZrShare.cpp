/*
 * Renders the running scene into a picture, saves it and, if that worked, asks the platform to
 * share the file by its name.
 */
#include "framework/platform/ZrShare.h"

#include "engine/core/Immortal.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "framework/platform/JavaBridge.h"

namespace pipwall {
namespace {

constexpr char SCREENSHOT_FILE[] = "wxShare.jpg";

} // namespace

ZrShare* ZrShare::shared()
{
    return &immortal<ZrShare>();
}

bool ZrShare::isWXInstalled() const
{
    return cpCallJavaSimple("isWXInstalled") == "installed";
}

void ZrShare::makeScreenShoot(int target) const
{
    const Size window = Director::shared().getWinSize();
    RenderTexture* picture = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    picture->render(Director::shared().getRunningScene());
    // Otherwise an older screenshot would be shared.
    if (picture->saveToFile(SCREENSHOT_FILE))
        shareToWeChat(SCREENSHOT_FILE, target);
}

// Name and target travel as one text that the Java side splits again, so the name must not contain
// JAVA_FIELD_SEPARATOR.
void ZrShare::shareToWeChat(const std::string& fileName, int target) const
{
    cpCallJavaSimple("shareToWeChat", fileName + JAVA_FIELD_SEPARATOR + std::to_string(target));
}

} // namespace pipwall
