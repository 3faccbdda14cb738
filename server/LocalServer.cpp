/*
 * Builds the rules, the game service, the game listener and the HTTP front as one bundle and
 * forwards the public calls to them. The HTTP front is given the port the listener really got,
 * which matters when gamePort is 0. Player edits are handed to the listener to run between
 * requests, because the game service has no lock of its own.
 */
#include "server/LocalServer.h"

#include "server/GameService.h"
#include "server/net/GameListener.h"
#include "server/net/HttpFront.h"

namespace pipwall::server {

struct LocalServer::Services {
    explicit Services(const ServerOptions& options)
        : rules(Rules::load(options.assetsFolder)), game(rules, options), listener(options.gamePort, game),
          http(options.httpPort, listener.port(), options.storeFolder, rules)
    {
    }

    // Each needs those above it, and stops before they do.
    const Rules rules;
    GameService game;
    GameListener listener;
    HttpFront http;
};

LocalServer::LocalServer(ServerOptions options) : _services(std::make_unique<Services>(options)) {}

// Defined here because unique_ptr needs the complete Services to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::baseUrl() const
{
    return _services->http.baseUrl();
}

std::uint16_t LocalServer::gamePort() const
{
    return _services->listener.port();
}

void LocalServer::editPlayer(int userId, const std::function<void(Player&)>& edit)
{
    _services->listener.runBetweenRequests([&] { _services->game.editPlayer(userId, edit); });
}

} // namespace pipwall::server
