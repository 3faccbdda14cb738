/*
 * Sends named requests as frames over the socket and turns the incoming bytes back into replies. A
 * received chunk passes through the frame reader, then the finished frame settles its request in
 * the queue and goes on to ReturnCommandData. A frame that cannot be read leads to a reconnect,
 * and a disconnect drops both the half-read frame and the queue. The lost-connection flag outlives
 * the alert, so the alert can be put back after a change of game state.
 */
#include "Game/net/GameServer.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/data/Tip.h"
#include "Game/net/GameNetController.h"
#include "Game/net/ReturnCommandData.h"
#include "engine/core/Immortal.h"
#include "framework/core/ZrString.h"
#include "framework/platform/ZrDevice.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr char RECONNECT_ALERT[] = "reconnect";

} // namespace

GameServer* GameServer::shared()
{
    RefPtr<GameServer>& instance = immortal<RefPtr<GameServer>>();
    if (!instance)
        instance = makeRef<GameServer>();
    return instance;
}

void GameServer::connect(const std::string& host, int port)
{
    _connectionLost = false;
    if (ZrTCPSocket::shared()->connectTo(host, port))
        return;
    // Overlays opened by sendData wait for replies that cannot come without a connection.
    WaitForNetwork::closeAllNetwork();
    showToast(Tip::ConnectFailed);
}

void GameServer::disconnect()
{
    _connectionLost = false;
    ZrTCPSocket::shared()->disconnect();
}

void GameServer::reconnect()
{
    _connectionLost = false;
    if (isReconnectAlertOpen())
        _reconnectAlert->removeFromParent();
    _reconnectAlert.reset();
    ZrTCPSocket::shared()->setNetStateChangeAction(NET_ACTION_RECONNECT);
}

void GameServer::onNetStateChanged()
{
    if (GameNetController::shared()->getNetState() == "none")
        ZrTCPSocket::shared()->setNetStateChangeAction(NET_ACTION_LOSE_CONNECTION);
    else
        reconnect();
}

void GameServer::sendData(const std::string& name, const ZrOutputStream& body, bool showWait)
{
    if (showWait)
        WaitForNetwork::addWaitForNetWork(WaitForNetwork::USUAL_DELAY, name);
    ZrTCPSocket* socket = ZrTCPSocket::shared();
    // Requests sent before the handshake are not queued; while connected, hasUnansweredRequest
    // reports that phase from the socket's state instead.
    if (socket->getIsHandShaked())
        _unanswered.push_back(name);
    socket->sendTo(_encodeData(name, body));
}

bool GameServer::hasUnansweredRequest() const
{
    const ZrTCPSocket* socket = ZrTCPSocket::shared();
    return !_unanswered.empty() || (socket->getIsConnected() && !socket->getIsHandShaked());
}

// Whatever the next connection brings, it is neither the rest of a frame nor an answer to this one's requests.
void GameServer::onDisconnected()
{
    _reader = FrameReader();
    _unanswered.clear();
}

void GameServer::onReceiveData(ZrInputStream& chunk)
{
    // One chunk may hold several frames, so this goes on until the reader needs more bytes or
    // meets a bad header.
    while (_decodeRawData(chunk))
        _decodeProtocolData();
}

void GameServer::onLoseConnection()
{
    _connectionLost = true;
    if (!isReconnectAlertOpen())
        _reconnectAlert =
            MyAlertView::openMyAlertView(RECONNECT_ALERT, "当前网络不可用，请切换网络环境重试", this, "sure", "NULL");
}

void GameServer::reopenReconnectAlert()
{
    // Calling this while the alert is still open is harmless, as onLoseConnection does not open a
    // second one.
    if (_connectionLost)
        onLoseConnection();
}

void GameServer::AlertViewButtDown(MyAlertView* alert)
{
    if (alert->buttTag == MyAlertView::TAG_SURE && alert->alertName == RECONNECT_ALERT)
        reconnect();
}

ZrOutputStream GameServer::_encodeData(const std::string& name, const ZrOutputStream& body) const
{
    const int version = ZrVersionCompare(ZrGetCurrentVersion(), "0"); // its distance from zero is its number
    return encodeFrame(name, body, version, _token);
}

bool GameServer::_decodeRawData(ZrInputStream& chunk)
{
    const FrameReader::Progress progress = _reader.read(chunk);
    // The result is then false, which ends the loop in onReceiveData and leaves the rest of the
    // chunk unread.
    if (progress == FrameReader::Progress::BadHeader)
        reconnect();
    return progress == FrameReader::Progress::Complete;
}

void GameServer::_decodeProtocolData()
{
    std::optional<ReceivedFrame> frame = _reader.take();
    if (!frame) {
        reconnect();
        return;
    }
    // Settled before the handler runs, so a request that the handler itself sends is not wiped by
    // the clearing for an error.
    markAnswered(frame->command);
    ReturnCommandData::returnCommandData(frame->body, frame->command);
}

// The server answers in order, so a reply also settles the earlier requests that got none. An error names no request.
void GameServer::markAnswered(const std::string& command)
{
    // With user_setTutStep, user_battleBegin and user_fullPs queued, a user_battleBegin reply
    // leaves only user_fullPs. A push such as mail_newMail matches no entry and changes nothing.
    if (command == ReturnCommandData::ERROR_PUSH)
        _unanswered.clear();
    else if (const auto request = std::ranges::find(_unanswered, command); request != _unanswered.end())
        _unanswered.erase(_unanswered.begin(), request + 1);
}

// A change of game state removes the alert without telling us.
bool GameServer::isReconnectAlertOpen() const
{
    // A removed alert that something else still holds keeps the weak reference alive, so its
    // parent is checked too.
    return _reconnectAlert && _reconnectAlert->getParent();
}

} // namespace pipwall
