#pragma once

#include "engine/scene/Node.h"
#include "framework/core/ZrInputStream.h"
#include "framework/core/ZrOutputStream.h"

#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pipwall {

enum NetAction { NET_ACTION_NONE, NET_ACTION_LOSE_CONNECTION, NET_ACTION_RECONNECT };

/// Called on the engine's thread with no lock held, so each may disconnect.
class ZrTCPSocketDelegate : public Ref {
public:
    /// The handshake has succeeded.
    virtual void onConnected() = 0;
    /// A connection has been closed, on request or to make way for a reconnect.
    virtual void onDisconnected() = 0;
    /// The bytes of one receive, which may begin and end anywhere in the stream.
    virtual void onReceiveData(ZrInputStream& chunk) = 0;
    /// The client never calls this: a delegate learns of a new connection from its handshake.
    virtual void onReconnect() = 0;
    /// Reconnecting has failed for good.
    virtual void onLoseConnection() = 0;
};

/// The process's one TCP connection. A read and a write thread move the bytes; what arrives is handed over once a
/// frame, to the handshake until that has succeeded and then to the delegate. A broken connection is made again.
///
/// Engine thread only, except for `sendTo` and the flags.
class ZrTCPSocket : public Node {
public:
    static ZrTCPSocket* shared();
    ~ZrTCPSocket() override;

    void start(ZrTCPSocketDelegate* delegate);
    /// Disconnects; no thread is left when it returns.
    void stop();

    /// Blocks until the system has an answer. On success the server opens the handshake.
    bool connectTo(const std::string& host, int port);
    /// Closes the connection for good: nothing queued is sent or delivered, and no reconnect follows.
    void disconnect();
    /// Until the handshake has succeeded, everything but its answers is dropped.
    void sendTo(ZrOutputStream bytes);

    /// One attempt at a new connection. Others ask for it with NET_ACTION_RECONNECT, so that it runs between chunks.
    void reconnect();
    /// Hands every received chunk to the delegate.
    void decodeAllData();
    void clearQueues();

    ZrTCPSocketDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ZrTCPSocketDelegate* delegate) { _delegate = delegate; }
    /// Without it no connection is made, and the threads end when they next wake.
    bool getIsRunning() const { return _isRunning; }
    void setIsRunning(bool running) { _isRunning = running; }
    bool getIsConnected() const { return _isConnected; }
    void setIsConnected(bool connected) { _isConnected = connected; }
    /// Where a reconnect goes.
    const sockaddr_in& getServerAddr() const { return _serverAddr; }
    void setServerAddr(const sockaddr_in& address) { _serverAddr = address; }
    bool getIsHandShaked() const { return _isHandShaked; }
    void setIsHandShaked(bool done) { _isHandShaked = done; }
    /// Failed reconnect attempts in a row.
    int getRetryTimes() const { return _retryTimes; }
    void setRetryTimes(int times) { _retryTimes = times; }
    NetAction getNetStateChangeAction() const { return _netStateChangeAction; }
    /// Asks for an action on the next frame.
    void setNetStateChangeAction(NetAction action) { _netStateChangeAction = action; }
    /// When false, the next break of this connection is expected and brings no reconnect.
    bool getNeedReconnect() const { return _needReconnect; }
    void setNeedReconnect(bool need) { _needReconnect = need; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    bool openConnection();
    void closeConnection();
    void stopThreads();

    void deliverReceived();
    std::optional<ZrInputStream> takeReceived();

    bool mustEnd() const { return _isStopping || !_isRunning; }
    void runReader();
    void runWriter();
    std::optional<ZrOutputStream> waitForSendable();

    WeakRef<ZrTCPSocketDelegate> _delegate;
    sockaddr_in _serverAddr{};
    int _socket = -1; ///< changes only while no thread runs
    int _retryTimes = 0;
    std::thread _readThread;
    std::thread _writeThread;

    std::atomic<bool> _isRunning = false;
    std::atomic<bool> _isConnected = false;
    std::atomic<bool> _isHandShaked = false;
    std::atomic<bool> _isStopping = false; ///< the threads are to end, and the break that they see is our own
    std::atomic<bool> _needReconnect = true;
    std::atomic<NetAction> _netStateChangeAction = NET_ACTION_NONE;

    // The two locks are never held together.
    std::mutex _sendLock;
    std::condition_variable _sendSignal;
    std::deque<ZrOutputStream> _sendQueue;
    std::mutex _receiveLock;
    std::deque<ZrInputStream> _receiveQueue;
};

} // namespace pipwall
