/*
 * Shows the logo on a background picture for two seconds, then replaces the scene with the game's.
 */
#include "Game/shell/logoLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/scene/Director.h"

namespace pipwall {
namespace {

constexpr float LOGO_SECONDS = 2;

} // namespace

Scene* logoLayer::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(createObject<logoLayer>());
    return scene;
}

bool logoLayer::init()
{
    const Size window = Director::shared().getWinSize();
    Sprite* background = anchored(ANCHOR_BOTTOM_LEFT, addPicture(this, "logoBg.jpg", {}));
    // The background's lower left corner is its anchor and lies at the origin, so window measures
    // serve as positions in it.
    addPicture(background, "logo.png", {window.width * 0.5f, window.height * 0.6f});
    scheduleOnce(&logoLayer::enterGameLayer, LOGO_SECONDS);
    return true;
}

void logoLayer::enterGameLayer()
{
    Director::shared().replaceScene(GameLayer::scene());
}

} // namespace pipwall
