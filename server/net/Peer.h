#pragma once

#include "server/wire/Frame.h"

#include <vector>

namespace pipwall::server {

/// A connection that has passed the handshake.
class Peer {
public:
    /// The frames leave in one write, so that a reply and its pushes reach the client together.
    virtual void send(const std::vector<Frame>& frames) = 0;

protected:
    ~Peer() = default;
};

/// Hears what peers do, always on the listener's thread. A peer may be used until its `onClosed`.
class PeerHandler {
public:
    /// Throwing WireError closes the connection.
    virtual void onFrame(Peer& peer, const Frame& frame) = 0;
    virtual void onClosed(Peer& peer) = 0;

protected:
    ~PeerHandler() = default;
};

} // namespace pipwall::server
