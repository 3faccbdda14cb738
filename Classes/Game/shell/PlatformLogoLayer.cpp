/*
 * Moves on to the logo scene once the platform is initialised. Init either finds that already done
 * or starts it, and in the second case the message observed from onEnter on continues the path.
 * Both ways meet in platformInited.
 */
#include "Game/shell/PlatformLogoLayer.h"

#include "Game/shell/ZrPlatform.h"
#include "Game/shell/logoLayer.h"
#include "engine/scene/Director.h"

namespace pipwall {

Scene* PlatformLogoLayer::scene()
{
    auto* layer = makeAutoreleased<PlatformLogoLayer>();
    if (!layer->Init())
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool PlatformLogoLayer::Init()
{
    if (ZrPlatform::shared()->getPlatformInited())
        platformInited();
    else
        ZrPlatform::shared()->initPlatform();
    return true;
}

void PlatformLogoLayer::onEnter()
{
    UILayer::onEnter();
    observe(MSG_PLATFORM_INITED, &PlatformLogoLayer::platformInited);
}

void PlatformLogoLayer::platformInited()
{
    // Init can call this before its scene exists, so the replacement waits for the scheduler.
    scheduleOnce(&PlatformLogoLayer::Update, 0);
}

void PlatformLogoLayer::Update()
{
    Director::shared().replaceScene(logoLayer::scene());
}

} // namespace pipwall
