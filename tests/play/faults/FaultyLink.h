#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace pipwall {

/// A loopback proxy between the game and its server, for one connection at a time, that fails on demand.
class FaultyLink {
public:
    enum class Hold { Request, Reply };

    explicit FaultyLink(std::uint16_t serverPort);
    ~FaultyLink();

    std::uint16_t port() const { return _port; }
    /// How many it has accepted.
    int connections() const;

    /// The next time that the game sends this text, holds back that request or its reply, and all that follows it.
    void holdAt(const std::string& command, Hold what);
    bool isHolding() const;
    void release();
    /// Breaks the connection. A reply that is held breaks off after its first bytes.
    void cut();
    /// While it is down, it refuses new connections.
    void setDown(bool down);

private:
    /// One end of the connection.
    struct End {
        int socket = -1;
        std::string unsent;
        bool held = false;

        void flush();
    };

    void run(std::stop_token stop);
    void acceptGame();
    void relay(End& from, End& to);
    void hangUp();

    const std::uint16_t _serverPort;
    const int _reservation; ///< keeps the port ours while the link is down
    const std::uint16_t _port;

    mutable std::mutex _mutex;
    int _listener = -1;
    int _connections = 0;
    End _game;
    End _server;
    std::string _awaited;
    Hold _hold = Hold::Request;
    std::jthread _thread;
};

} // namespace pipwall
