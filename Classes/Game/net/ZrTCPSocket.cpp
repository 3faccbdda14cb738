/*
 * Keeps one TCP connection going with two threads, and two queues between them and the engine's
 * thread. `sendTo` queues bytes for the write thread; the read thread queues what it receives, and
 * `visit` takes that out once a frame, for the handshake first and for the delegate after it. A
 * break travels the same way: the read thread only leaves an action behind, and `visit` carries it
 * out. `start` must come before `connectTo`, since no connection is made while the socket is not
 * running.
 */
#include "Game/net/ZrTCPSocket.h"

#include "Game/net/ZrTCPSocketHandShake.h"
#include "engine/core/Immortal.h"
#include "framework/core/ZrAsync.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace pipwall {
namespace {

constexpr std::size_t RECEIVE_BUFFER_SIZE = 10240;
constexpr int RECONNECT_ATTEMPTS = 3;

std::optional<sockaddr_in> resolve(const std::string& host, int port)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        return std::nullopt;

    sockaddr_in address;
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    return address;
}

bool sendAll(int socket, const ZrOutputStream& bytes)
{
    // `send` may take only part of the bytes: if it takes 4000 of 10000, the next round offers the
    // remaining 6000. An interrupted call is repeated from the same place.
    for (std::size_t done = 0; done < bytes.getLength();) {
        const ssize_t count = send(socket, bytes.getBytes() + done, bytes.getLength() - done, 0);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

template <class Item>
Item popFront(std::deque<Item>& queue)
{
    Item item = std::move(queue.front());
    queue.pop_front();
    return item;
}

} // namespace

ZrTCPSocket* ZrTCPSocket::shared()
{
    RefPtr<ZrTCPSocket>& instance = immortal<RefPtr<ZrTCPSocket>>();
    if (!instance)
        instance = makeRef<ZrTCPSocket>();
    return instance;
}

ZrTCPSocket::~ZrTCPSocket()
{
    // A `std::thread` that is destroyed while joinable ends the process.
    closeConnection();
}

void ZrTCPSocket::start(ZrTCPSocketDelegate* delegate)
{
    // Sending to a peer that has gone must fail, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (!getParent())
        ZrAsync::shared()->RunInMainLoopEveryFrame(this);
    _delegate = delegate;
    _isRunning = true;
}

void ZrTCPSocket::stop()
{
    disconnect();
    _isRunning = false;
}

bool ZrTCPSocket::connectTo(const std::string& host, int port)
{
    // Resolved first, so an unknown host leaves the present connection alone.
    const std::optional<sockaddr_in> address = resolve(host, port);
    if (!address)
        return false;
    disconnect();
    _serverAddr = *address;
    return openConnection();
}

void ZrTCPSocket::disconnect()
{
    closeConnection();
    _netStateChangeAction = NET_ACTION_NONE;
    _retryTimes = 0;
}

void ZrTCPSocket::reconnect()
{
    closeConnection();
    // The old read thread may have reported its break once more while it was being stopped.
    _netStateChangeAction = NET_ACTION_NONE;
    // With every attempt failing, the count goes to 1 and 2, each asking for another try on the
    // next visit; at 3 the delegate is to be told and the count starts afresh.
    if (openConnection()) {
        _retryTimes = 0;
    } else if (++_retryTimes < RECONNECT_ATTEMPTS) {
        _netStateChangeAction = NET_ACTION_RECONNECT;
    } else {
        _retryTimes = 0;
        _netStateChangeAction = NET_ACTION_LOSE_CONNECTION;
    }
}

bool ZrTCPSocket::openConnection()
{
    if (!_isRunning)
        return false;
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0)
        return false;
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&_serverAddr), sizeof _serverAddr) != 0) {
        close(_socket);
        return false;
    }
    // Set before the threads start: an `_isStopping` left from the last close would end them at
    // once.
    _isStopping = false;
    _isConnected = true;
    _needReconnect = true;
    _readThread = std::thread(&ZrTCPSocket::runReader, this);
    _writeThread = std::thread(&ZrTCPSocket::runWriter, this);
    return true;
}

void ZrTCPSocket::closeConnection()
{
    // Joinable threads mean an open socket. It is closed only after both have ended, or they could
    // use a descriptor number that the system has since given to something else.
    if (_readThread.joinable()) {
        stopThreads();
        close(_socket);
    }
    _isHandShaked = false;
    clearQueues();
    // Comes last and once per connection: the delegate may disconnect again from here, and finds
    // nothing left to close.
    if (_isConnected.exchange(false) && _delegate)
        _delegate->onDisconnected();
}

void ZrTCPSocket::stopThreads()
{
    {
        // Under the lock, or the write thread could look just before and then sleep through the signal.
        const std::lock_guard lock(_sendLock);
        _isStopping = true;
    }
    _sendSignal.notify_one();
    // Wakes a thread that is blocked in `recv` or `send`; the joins would otherwise wait for the
    // server.
    shutdown(_socket, SHUT_RDWR);
    _readThread.join();
    _writeThread.join();
}

void ZrTCPSocket::clearQueues()
{
    {
        const std::lock_guard lock(_receiveLock);
        _receiveQueue.clear();
    }
    const std::lock_guard lock(_sendLock);
    _sendQueue.clear();
}

void ZrTCPSocket::sendTo(ZrOutputStream bytes)
{
    if (!_isHandShaked && !ZrTCPSocketHandShake::isHandShakeMessage(bytes.getBytes(), bytes.getLength()))
        return;
    {
        const std::lock_guard lock(_sendLock);
        _sendQueue.push_back(std::move(bytes));
    }
    _sendSignal.notify_one();
}

// The read thread queues its last chunk before it reports a break. Looking for the report first, then delivering and
// only then acting on it therefore loses nothing that the server said before it hung up.
void ZrTCPSocket::visit(Renderer&, const Transform&)
{
    NetAction due = _netStateChangeAction;
    deliverReceived();
    // Delivering may have disconnected, which resets the action. The exchange then fails, and the
    // outdated reconnect is dropped.
    if (due == NET_ACTION_NONE || !_netStateChangeAction.compare_exchange_strong(due, NET_ACTION_NONE))
        return;
    if (due == NET_ACTION_RECONNECT)
        reconnect();
    else if (_delegate)
        _delegate->onLoseConnection();
}

void ZrTCPSocket::deliverReceived()
{
    // The handshake gets one chunk a frame; once it has succeeded, the delegate gets all that is
    // queued.
    if (_isHandShaked)
        decodeAllData();
    else if (std::optional<ZrInputStream> chunk = takeReceived())
        ZrTCPSocketHandShake::shared()->DeCodeHandShakeBuf(*chunk);
}

void ZrTCPSocket::decodeAllData()
{
    // The delegate may leave us with a new connection, whose first chunks are the handshake's.
    while (_isHandShaked && _delegate) {
        std::optional<ZrInputStream> chunk = takeReceived();
        if (!chunk)
            return;
        _delegate->onReceiveData(*chunk);
    }
}

std::optional<ZrInputStream> ZrTCPSocket::takeReceived()
{
    // The lock is released before the chunk is handled, so a delegate can disconnect, which locks
    // the same mutex in `clearQueues`.
    const std::lock_guard lock(_receiveLock);
    if (_receiveQueue.empty())
        return std::nullopt;
    return popFront(_receiveQueue);
}

void ZrTCPSocket::runReader()
{
    std::uint8_t buffer[RECEIVE_BUFFER_SIZE];
    while (!mustEnd()) {
        const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            ZrInputStream chunk = ZrInputStream::createWithData(buffer, static_cast<std::size_t>(count));
            const std::lock_guard lock(_receiveLock);
            _receiveQueue.push_back(std::move(chunk));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    // A false `_needReconnect` excuses one break: the exchange sets it back to true, and no
    // reconnect is asked for.
    if (!mustEnd() && _needReconnect.exchange(true))
        _netStateChangeAction = NET_ACTION_RECONNECT;
}

// A failed send needs no report: the read thread sees the same break.
void ZrTCPSocket::runWriter()
{
    while (const std::optional<ZrOutputStream> bytes = waitForSendable()) {
        if (!sendAll(_socket, *bytes))
            return;
    }
}

std::optional<ZrOutputStream> ZrTCPSocket::waitForSendable()
{
    std::unique_lock lock(_sendLock);
    _sendSignal.wait(lock, [this] { return _isStopping || !_sendQueue.empty(); });
    if (mustEnd())
        return std::nullopt;
    return popFront(_sendQueue);
}

} // namespace pipwall
