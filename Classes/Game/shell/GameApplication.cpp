/*
 * Brings the game up and shuts it down. Launching sets up the display, starts the HTTP and socket
 * services and hands out the base addresses, and only then shows the first scene, which so finds
 * them ready. Going to the background halts just the animation and the music.
 */
#include "Game/shell/GameApplication.h"

#include "Game/net/GameServer.h"
#include "Game/shell/PlatformLogoLayer.h"
#include "Game/shell/Settings.h"
#include "engine/render/TextureCache.h"
#include "framework/audio/ZrSound.h"
#include "framework/net/ZrHttp.h"
#include "framework/net/ZrResource.h"
#include "framework/net/ZrServerManager.h"

namespace pipwall {
namespace {

constexpr float FRAMES_PER_SECOND = 60;

GameApplication* runningInstance = nullptr;

} // namespace

GameApplication* GameApplication::instance()
{
    return runningInstance;
}

GameApplication::~GameApplication()
{
    // An instance that never launched, or that a later one has replaced, must not stop the shared
    // services.
    if (runningInstance != this)
        return;
    ZrTCPSocket::shared()->stop();
    ZrHttp::shared()->shutdown();
    runningInstance = nullptr;
}

bool GameApplication::onFinishedLaunching()
{
    runningInstance = this;
    const Settings& settings = Settings::shared();

    Director& director = Director::shared();
    director.setDesignResolution(DESIGN_SIZE, _policy);
    director.setAnimationInterval(1 / FRAMES_PER_SECOND);
    TextureCache::shared().setTextureKey(settings.textureKey);

    ZrHttp::shared()->start();
    // Opens no connection yet; it makes the game server the delegate and lets `connectTo` work.
    ZrTCPSocket::shared()->start(GameServer::shared());
    ZrServerManager::shared()->setHttpBase(settings.gameServerBase);
    ZrResource::shared()->setStoreBase(settings.resourceStoreBase);
    ZrResource::shared()->checkLocalRes();

    director.replaceScene(PlatformLogoLayer::scene());
    return true;
}

void GameApplication::onEnteredBackground()
{
    Director::shared().stopAnimation();
    ZrSound::shared()->pauseMusic();
}

void GameApplication::onWillEnterForeground()
{
    Director::shared().startAnimation();
    ZrSound::shared()->resumeMusic();
}

} // namespace pipwall
