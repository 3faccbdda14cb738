#include "host/desktop/GameSession.h"

#include "Game/net/GameServer.h"
#include "Game/shell/GameApplication.h"
#include "Game/shell/Settings.h"
#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "framework/net/ZrHttp.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/desktop/HomeFolder.h"
#include "host/desktop/HostOptions.h"
#include "server/LocalServer.h"

#include <filesystem>

namespace pipwall {
namespace {

/// The command line holds over the home folder's settings, and those over the shipped ones.
void loadSettings(const HostOptions& options)
{
    Settings& settings = Settings::shared();
    settings.mergeFile(Files::shared().packagePath() + SHIPPED_SETTINGS_FILE);
    if (const std::string own = HomeFolder(options.home).settingsFile(); std::filesystem::exists(own))
        settings.mergeFile(own);
    if (!options.server.empty())
        settings.useServer(options.server);
}

/// Serves the endpoints that the settings leave empty; null if there is none.
std::unique_ptr<server::LocalServer> startEmbeddedServer(const HostOptions& options)
{
    Settings& settings = Settings::shared();
    std::unique_ptr<server::LocalServer> embedded;
    for (std::string* base : {&settings.packageConfigBase, &settings.gameServerBase, &settings.resourceStoreBase}) {
        if (!base->empty())
            continue;
        if (!embedded) {
            embedded = std::make_unique<server::LocalServer>(
                server::ServerOptions{.dataFolder = HomeFolder(options.home).savesFolder(),
                                      .assetsFolder = Files::shared().packagePath(),
                                      .clock = Clock::nowSeconds,
                                      .seed = options.seed});
        }
        *base = embedded->baseUrl();
    }
    return embedded;
}

} // namespace

struct GameSession::Parts {
    std::unique_ptr<server::LocalServer> server;
    DesktopPlatform* platform = nullptr; // the bridge's
    GameApplication application;         // hangs up before the server goes
};

GameSession::GameSession(const HostOptions& options) : _parts(std::make_unique<Parts>())
{
    loadSettings(options);
    // First, because its lock on the saves also keeps a second game from making up another account.
    _parts->server = startEmbeddedServer(options);

    auto platform =
        std::make_unique<DesktopPlatform>(HomeFolder(options.home).accountId(), Settings::shared().appVersion);
    _parts->platform = platform.get();
    JavaBridge::install(std::move(platform));
    _parts->application.onFinishedLaunching();
}

GameSession::~GameSession()
{
    JavaBridge::install(nullptr);
    Director::shared().shutdown();
}

Application& GameSession::application()
{
    return _parts->application;
}

DesktopPlatform& GameSession::platform()
{
    return *_parts->platform;
}

server::LocalServer* GameSession::embeddedServer()
{
    return _parts->server.get();
}

bool GameSession::isWaitingForNetwork() const
{
    return _parts->platform->isBusy() || ZrHttp::shared()->isBusy() || GameServer::shared()->hasUnansweredRequest();
}

} // namespace pipwall
