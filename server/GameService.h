#pragma once

#include "server/LocalServer.h"
#include "server/commands/Commands.h"
#include "server/net/Peer.h"
#include "server/store/PlayerStore.h"

namespace pipwall::server {

/// Knows which connection acts for which player, and runs each request as one transaction: load the player, apply
/// the command, store the player, and only then answer. Used on the listener's thread alone.
class GameService final : public PeerHandler {
public:
    GameService(const Rules& rules, const ServerOptions& options);

    void onFrame(Peer& peer, const Frame& frame) override;
    void onClosed(Peer& peer) override;

    void editPlayer(int id, const std::function<void(Player&)>& edit);

private:
    using Messages = std::vector<Frame>;

    Messages answer(Peer& peer, const Frame& frame);
    Messages resume(Peer& peer, int id);
    Writer logIn(Peer& peer, int id);
    int findAccount(const std::string& account);
    int createAccount(const std::string& account);
    Messages play(int id, const std::string& command, Handler handler, Reader& args);

    /// Applies the change to the player as it is now, stores the outcome and returns the pushes that announce it.
    Messages transact(int id, const std::function<void(Player&, Time)>& change);
    void bind(Peer& peer, int id);
    Peer* peerOf(int id) const;

    const Rules& _rules;
    std::function<Time()> _clock;
    Random _random;
    PlayerStore _store;
    std::map<Peer*, int> _playerIds;
};

} // namespace pipwall::server
