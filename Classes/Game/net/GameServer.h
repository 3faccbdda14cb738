#pragma once

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/net/FrameCodec.h"
#include "Game/net/ZrTCPSocket.h"

#include <deque>
#include <string>

namespace pipwall {

/// The game protocol's end of the connection: frames requests, hands each reply to `ReturnCommandData`, and offers
/// the player a reconnect when the connection is lost. Engine thread only.
class GameServer : public ZrTCPSocketDelegate, public MyAlertViewDelegate {
public:
    static GameServer* shared();

    /// Blocks. A failure closes every wait overlay and shows a toast.
    void connect(const std::string& host, int port);
    void disconnect();
    /// Asks for a new connection on the next frame.
    void reconnect();
    /// Reconnects, or reports the connection as lost while the device has no network.
    void onNetStateChanged();
    /// A change of game state removes every alert. While the connection is lost, this puts its alert back, since the
    /// player has no other way to try again.
    void reopenReconnectAlert();

    /// With `showWait`, the wait overlay stays until the reply of the same name.
    void sendData(const std::string& name, const ZrOutputStream& body, bool showWait);
    /// Whether the server owes us something: the handshake, or the reply to a request with or without the overlay.
    bool hasUnansweredRequest() const;

    int getToken() const { return _token; }
    void setToken(int token) { _token = token; }

    void onConnected() override {}
    void onDisconnected() override;
    void onReceiveData(ZrInputStream& chunk) override;
    void onReceiveDataWithOutDecode(ZrInputStream& chunk) { onReceiveData(chunk); }
    void onReconnect() override {}
    void onLoseConnection() override;
    void AlertViewButtDown(MyAlertView* alert) override;

private:
    ZrOutputStream _encodeData(const std::string& name, const ZrOutputStream& body) const;
    /// True when a frame is complete.
    bool _decodeRawData(ZrInputStream& chunk);
    void _decodeProtocolData();
    void markAnswered(const std::string& command);
    bool isReconnectAlertOpen() const;

    FrameReader _reader;
    std::deque<std::string> _unanswered; ///< command names, oldest first
    WeakRef<MyAlertView> _reconnectAlert;
    bool _connectionLost = false; ///< from the last failed attempt until the next connect or reconnect
    int _token = 0;
};

} // namespace pipwall
