/*
 * Runs the game's state switch on one long-lived root layer. Each state has an enter method that
 * discards the children of the one before and adds its own screen; login also ends the connection
 * and throws away game data and caches. Other code asks for a return to login by setting a flag,
 * and `visit` acts on it once the layer and its children have been visited.
 */
#include "Game/shell/GameLayer.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/UILayer.h"
#include "Game/ScreenGameLayer/UI/common/WaitPicture.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/GameServer.h"
#include "Game/shell/GameLoadingLayer.h"
#include "Game/shell/JavaCalls.h"
#include "Game/shell/LoadScreen.h"
#include "Game/shell/ScreenUI.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonCache.h"
#include "framework/audio/ZrSound.h"
#include "framework/net/ZrResource.h"

namespace pipwall {

GameLayer* GameLayer::instance()
{
    auto& layer = immortal<RefPtr<GameLayer>>();
    if (!layer) {
        // Published before `init`, whose login screen already asks for it.
        layer = makeRef<GameLayer>();
        layer->init();
    }
    return layer;
}

GameLayer* GameLayer::existingInstance()
{
    // The same slot that `instance` fills, looked at without creating the layer.
    return immortal<RefPtr<GameLayer>>();
}

Scene* GameLayer::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(instance());
    return scene;
}

bool GameLayer::init()
{
    if (!ZrLayer::init())
        return false;
    // Stored before `setGameState` builds the login screen, so that layout code can already read
    // it.
    winSize = Director::shared().getWinSize();
    setKeypadEnabled(true);
    ZrSound::shared()->loadEffects("sound/buttonClick.wav");
    ZrSound::shared()->loadEffects(CLOSE_SOUND);
    setGameState(GAME_STATE_LOGIN);
    return true;
}

void GameLayer::setGameState(int state)
{
    gameState = state;
    switch (state) {
    case GAME_STATE_LOGIN:
        return enterLogin();
    case GAME_STATE_LOADING:
        return enterLoading();
    case GAME_STATE_MAIN:
        return enterMain();
    }
}

// A popup that leaves may still open something, such as the tutorial's next step, which must not outlast the switch.
void GameLayer::discardChildren()
{
    while (!getChildren().empty())
        removeAllChildren();
}

void GameLayer::enterLogin()
{
    _userId = 0;
    GameServer::shared()->disconnect();
    // The children go first, so that no screen outlives the data and textures it may be using.
    discardChildren();
    LoadScreen::destroyShared();
    deleteGameData();
    removeAllResCache();

    // The caches have just been emptied, so what login needs is loaded again.
    useForever("TP/common.plist");
    SkeletonCache::shared().load(WAIT_SKELETON);
    addChild(LoadScreen::shared(), RootZ::Screen);
}

void GameLayer::enterLoading()
{
    discardChildren();
    auto* screen = createObject<GameLoadingLayer>();
    screen->beginLoad();
    addChild(screen, RootZ::Screen);
    GameServer::shared()->reopenReconnectAlert();
    ZrPlatform::shared()->initAds();
}

void GameLayer::enterMain()
{
    discardChildren();
    ScreenUI* screens = ScreenUI::instance();
    ScreenUI::initScreenUI();
    addChild(screens, RootZ::Screen);
    GameServer::shared()->reopenReconnectAlert();
}

void GameLayer::deleteGameData()
{
    GameStatic::destroyShared();
    GameModel::destroyShared();
}

void GameLayer::removeAllResCache()
{
    SkeletonCache::shared().clear();
    ZrResource::shared()->clearResources();
    Files::shared().forgetFullPaths();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
}

void GameLayer::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // The children are visited first: entering login removes them all, which must not happen while
    // they are being walked.
    ZrLayer::visit(renderer, parentToWorld);
    // Reading the flag clears it, so one request makes one switch.
    if (!std::exchange(_needChangGameState, false))
        return;
    setGameState(GAME_STATE_LOGIN);
    // The notice is opened after the switch, which would have discarded it with the other
    // children.
    if (_loginReson == LOGIN_REASON_OTHER_DEVICE) {
        _loginReson = LOGIN_REASON_NONE;
        MyMessageNotice::openMessageNotice("账号已登录其他设备,请重新登录！");
    }
}

void GameLayer::onBackKey()
{
    ZrPlatform::shared()->quitGame();
}

void GameLayer::createShake()
{
    sysTermVibrate();
    Sprite* flash = addPicture(this, "shake.png", winCenter());

    // Four turns of 0.03 s, done twice, take 0.24 s, as long as the two blinks of 0.12 s below.
    // Ending on 0 leaves the layer upright.
    std::vector<ActionPtr> rocking;
    for (const float degrees : {5, 0, -5, 0})
        rocking.push_back(act::rotateTo(0.03f, degrees));
    runAction(act::repeat(act::sequence(std::move(rocking)), 2));

    ActionPtr blink = act::sequence(act::fadeOut(0.06f), act::fadeIn(0.06f));
    flash->runAction(act::sequence(act::repeat(std::move(blink), 2), act::removeSelf()));
}

float GameLayer::getScreenProportion()
{
    // Needs `init` to have run, as `winSize` is filled in there. A window of 1242 by 2208 gives
    // about 1.78.
    return winSize.height / winSize.width;
}

} // namespace pipwall
