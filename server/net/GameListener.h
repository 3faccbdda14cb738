#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace pipwall::server {

class PeerHandler;

/// The game's TCP port on loopback. One thread serves every connection, so requests never overlap.
class GameListener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    GameListener(std::uint16_t port, PeerHandler& handler);
    ~GameListener();

    std::uint16_t port() const;

    /// Runs the task on the listener's thread between two requests, waits for it and passes on what it throws.
    void runBetweenRequests(const std::function<void()>& task);

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace pipwall::server
