/*
 * Passes bytes between the game and the server on a worker thread, which reads from each end,
 * appends to the other end's unsent text and flushes that unless it is held. The test's thread
 * holds, releases and cuts under the same mutex, and the worker goes on from the changed state in
 * its next round. The functions without a lock of their own, such as relay and hangUp, expect the
 * caller to hold it or the worker to have ended.
 */
#include "FaultyLink.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace pipwall {
namespace {

constexpr int POLL_MILLISECONDS = 5;
/// Past a frame's length field, and short of its command.
constexpr std::size_t BYTES_BEFORE_A_BREAK = 12;

/// `attach` is bind or connect.
int openSocket(int (*attach)(int, const sockaddr*, socklen_t), std::uint16_t port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets the listener bind the port that the reservation already holds, which works because the
    // reservation never listens.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (attach(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "the faulty link");
    return descriptor;
}

std::uint16_t portOf(int descriptor)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Closing alone has no effect until the other thread's poll returns.
void closeSocket(int& descriptor)
{
    if (descriptor < 0)
        return;
    shutdown(descriptor, SHUT_RDWR);
    close(std::exchange(descriptor, -1));
}

bool isReadable(int descriptor)
{
    // Poll skips a negative descriptor, so an end without a socket is not readable. A hang-up does
    // count, and recv then reports it.
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

} // namespace

FaultyLink::FaultyLink(std::uint16_t serverPort)
    : _serverPort(serverPort), _reservation(openSocket(bind, 0)), _port(portOf(_reservation))
{
    setDown(false);
    _thread = std::jthread([this](std::stop_token stop) { run(stop); });
}

FaultyLink::~FaultyLink()
{
    // Assigning an empty thread asks the worker to stop and joins it, so the sockets can be closed
    // without the lock.
    _thread = {};
    hangUp();
    closeSocket(_listener);
    close(_reservation);
}

int FaultyLink::connections() const
{
    const std::lock_guard lock(_mutex);
    return _connections;
}

void FaultyLink::holdAt(const std::string& command, Hold what)
{
    const std::lock_guard lock(_mutex);
    _awaited = command;
    _hold = what;
}

bool FaultyLink::isHolding() const
{
    const std::lock_guard lock(_mutex);
    // Text stays unsent only at a held end, so this turns true when the held bytes arrive, not
    // when holdAt is called.
    return !_game.unsent.empty() || !_server.unsent.empty();
}

void FaultyLink::release()
{
    const std::lock_guard lock(_mutex);
    for (End* end : {&_game, &_server}) {
        end->held = false;
        end->flush();
    }
}

void FaultyLink::cut()
{
    const std::lock_guard lock(_mutex);
    // Of a held reply of 300 bytes, 12 go out and 288 are lost.
    _game.unsent = _game.unsent.substr(0, BYTES_BEFORE_A_BREAK);
    _game.flush();
    hangUp();
}

void FaultyLink::setDown(bool down)
{
    const std::lock_guard lock(_mutex);
    closeSocket(_listener);
    if (down)
        return;
    _listener = openSocket(bind, _port);
    listen(_listener, SOMAXCONN);
}

void FaultyLink::run(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        relay(_game, _server);
        relay(_server, _game);
        if (isReadable(_listener))
            acceptGame();
        pollfd watched[] = {{_listener, POLLIN, 0}, {_game.socket, POLLIN, 0}, {_server.socket, POLLIN, 0}};
        lock.unlock();
        // Waits without the lock, or the other threads could hardly get in.
        poll(watched, std::size(watched), POLL_MILLISECONDS);
    }
}

void FaultyLink::acceptGame()
{
    hangUp();
    _game.socket = accept(_listener, nullptr, nullptr);
    _server.socket = openSocket(connect, _serverPort);
    ++_connections;
}

void FaultyLink::relay(End& from, End& to)
{
    if (!isReadable(from.socket))
        return;
    char buffer[1 << 16];
    const ssize_t count = recv(from.socket, buffer, sizeof buffer, 0);
    if (count <= 0)
        return hangUp();

    to.unsent.append(buffer, count);
    // Checked before the flush, so the command itself is held back with the rest. The match clears
    // it, so a later one passes.
    if (&from == &_game && !_awaited.empty() && to.unsent.find(_awaited) != std::string::npos) {
        _awaited.clear();
        (_hold == Hold::Request ? _server : _game).held = true;
    }
    if (!to.held)
        to.flush();
}

void FaultyLink::hangUp()
{
    for (End* end : {&_game, &_server}) {
        closeSocket(end->socket);
        *end = {};
    }
}

void FaultyLink::End::flush()
{
    send(socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
    unsent.clear();
}

} // namespace pipwall
