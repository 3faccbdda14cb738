#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace pipwall {

/// The server's end of a loopback connection, played by the test itself. The system completes a connect before it is
/// accepted, so the peer needs no thread.
class ScriptedPeer {
public:
    ScriptedPeer()
    {
        _address.sin_family = AF_INET;
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        comeBack();
    }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ~ScriptedPeer()
    {
        close(_client);
        close(_listener);
    }

    int port() const { return ntohs(_address.sin_port); }

    /// Hangs up and refuses connections, but keeps the port from other tests.
    void goAway()
    {
        shutdown(_listener, SHUT_RDWR);
        hangUp();
    }

    void comeBack()
    {
        if (_listener < 0)
            bindPort();
        require(listen(_listener, 4) == 0);
    }

    bool isCalled() const { return isReadable(_listener, 0); }
    bool hasData() const { return isReadable(_client, 0); }

    void accept()
    {
        hangUp();
        require(isReadable(_listener, PATIENCE_MS));
        _client = ::accept(_listener, nullptr, nullptr);
    }

    void hangUp()
    {
        close(_client);
        _client = -1;
    }

    void send(const std::string& bytes) const
    {
        require(::send(_client, bytes.data(), bytes.size(), 0) == std::ssize(bytes));
    }

    /// Fewer bytes than asked for only when the client has hung up.
    std::string receive(std::size_t count) const
    {
        require(isReadable(_client, PATIENCE_MS));
        std::string bytes(count, '\0');
        bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(recv(_client, bytes.data(), count, MSG_WAITALL), 0)));
        return bytes;
    }

private:
    static constexpr int PATIENCE_MS = 30000;

    static void require(bool done)
    {
        if (!done)
            throw std::runtime_error("the scripted peer's socket failed or timed out");
    }

    static bool isReadable(int socket, int milliseconds)
    {
        pollfd wanted{socket, POLLIN, 0};
        return poll(&wanted, 1, milliseconds) == 1;
    }

    // A port is held through a shutdown only if it was asked for by number, so a first socket finds a free one.
    void bindPort()
    {
        const int finder = bindSocket();
        _listener = bindSocket();
        close(finder);
    }

    int bindSocket()
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        require(bind(socket, address, size) == 0 && getsockname(socket, address, &size) == 0);
        return socket;
    }

    sockaddr_in _address{};
    int _listener = -1;
    int _client = -1;
};

} // namespace pipwall
