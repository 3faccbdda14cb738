#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pipwall::server {

struct Player;

struct ServerOptions {
    /// Holds the players' database; made when missing. Only one server may use it at a time.
    std::string dataFolder;
    /// The baked assets: the shared rule tables in json/, the server's own in server/.
    std::string assetsFolder;
    /// Holds the "design/" and "resource/" downloads. Empty: nothing is newer than what a client ships with.
    std::string storeFolder = {};
    /// 0 takes any free port.
    std::uint16_t httpPort = 0;
    std::uint16_t gamePort = 0;
    /// Seconds since the epoch; called on the server's threads. Empty: the system's clock.
    std::function<std::int64_t()> clock = {};
    /// Makes every draw (boxes, equipment) repeatable.
    std::optional<std::uint32_t> seed = {};
};

/// The game server with its HTTP front, on loopback, running on threads of its own for as long as the object lives.
class LocalServer {
public:
    /// Returns once both ports listen. Throws std::runtime_error with one line fit to show to the player.
    explicit LocalServer(ServerOptions options);
    /// Finishes the request under way, closes every connection and joins the threads.
    ~LocalServer();

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// "http://127.0.0.1:PORT/", under which lie "serversConfig.json", "serverList", "design/" and "resource/".
    std::string baseUrl() const;
    std::uint16_t gamePort() const;

    /// Changes a stored player between two requests; throws when there is none with that id. Of the change, a client
    /// that is logged in hears what the protocol can push (mails, achievements), and the rest at its next login.
    void editPlayer(int userId, const std::function<void(Player&)>& edit);

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace pipwall::server
