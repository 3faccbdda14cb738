// The login road. The reply to the login itself switches the game state, in the reply dispatcher.
#include "Game/shell/LoadScreen.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/net/GameServer.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/ZrPlatform.h"

namespace pipwall {
namespace {

constexpr char WAIT_SERVER_LIST[] = "http_getServerList";
constexpr char WAIT_CONNECT[] = "connect";
constexpr char SERVER_LIST_FAILED_TEXT[] = "获取服务器信息失败，确定重新获取，算了关闭游戏。";

} // namespace

void LoadScreen::showLogin()
{
    // A platform session that already exists goes straight to the server list. Otherwise the road
    // pauses after platformLogin, until MSG_PLATFORM_LOGIN_OK calls onPlatFormLoginSuccess.
    if (ZrPlatform::shared()->getIsPlatformLogin()) {
        getServerList();
        return;
    }
    setStatus("登录中...");
    ZrPlatform::shared()->platformLogin();
}

void LoadScreen::onPlatFormLoginSuccess()
{
    getServerList();
}

// The meeting point of the login road: a platform login, an account login and a confirmed retry
// all continue here.
void LoadScreen::getServerList()
{
    setStatus("正在获取服务器信息。");
    WaitForNetwork::addWaitForNetWork(WaitForNetwork::USUAL_DELAY, WAIT_SERVER_LIST);
    ZrServerManager::shared()->startUpdate({this, &LoadScreen::onUpdateServerList});
}

void LoadScreen::onUpdateServerList(ServerListResult result)
{
    if (result == SERVER_LIST_OK)
        _checkServerAndConnect();
    else
        showQuestion(ALERT_SERVER_LIST, SERVER_LIST_FAILED_TEXT, this);
    // Closed for success and failure alike, and after the next step has begun, so the connection's
    // wait is already open by then.
    WaitForNetwork::closeWaitForNetwork(WAIT_SERVER_LIST);
}

bool LoadScreen::_checkServerAndConnect()
{
    const ZrServerItem* server = ZrServerManager::shared()->getSelectedServer();
    if (!server) {
        showToast(Tip::NoServer);
        return false;
    }
    // Maintenance is tested before the connection, and the player sees the text that came with the
    // server's entry.
    if (server->state == SERVER_STATE_MAINTAIN) {
        showAlert(server->message);
        return false;
    }
    if (ZrTCPSocket::shared()->getIsConnected())
        return true;

    // The chosen server is recorded before connecting, so that code run by the connection can
    // already read its id and name.
    GameLayer::instance()->set_serverID(server->id);
    GameLayer::instance()->set_serverName(server->name);
    // userLogin closes this wait when MSG_USER_CONNECTED arrives.
    WaitForNetwork::addWaitForNetWork(WaitForNetwork::USUAL_DELAY, WAIT_CONNECT);
    GameServer::shared()->connect(server->host, server->port);
    // The state is read directly after connect returns. Confirming the question fetches the list
    // again instead of retrying the same address.
    if (!ZrTCPSocket::shared()->getIsConnected())
        showQuestion(ALERT_SERVER_LIST, SERVER_LIST_FAILED_TEXT, this);
    return true;
}

void LoadScreen::userLogin()
{
    WaitForNetwork::closeWaitForNetwork(WAIT_CONNECT);
    ServerProtocol::user_login(ZrPlatform::shared()->getPlatformUniqueId());
}

// Answers MSG_USER_NEED_CREATE with the same platform id that userLogin sent, so the new user
// belongs to that login.
void LoadScreen::userCreate()
{
    ServerProtocol::user_create(ZrPlatform::shared()->getPlatformUniqueId());
}

} // namespace pipwall
