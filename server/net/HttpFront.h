#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pipwall::server {

struct Rules;

/// What a client fetches before it connects: the package configuration, the server list and the store's downloads.
class HttpFront {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port or the store folder cannot be had.
    HttpFront(std::uint16_t port, std::uint16_t gamePort, const std::string& storeFolder, const Rules& rules);
    ~HttpFront();

    std::string baseUrl() const;

private:
    void serveDocument(const std::string& pattern, std::string content, const char* type);
    void serveStore(const std::string& folder);
    void listen(std::uint16_t port);

    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _thread;
};

} // namespace pipwall::server
