/*
 * Answers over loopback HTTP what a client asks for before it opens a game connection. The
 * constructor renders the configuration and the server list to text once, so later changes to the
 * rules do not show. It registers the routes and the optional store first and starts the listening
 * thread last, which the destructor stops and joins.
 */
#include "server/net/HttpFront.h"

#include "server/rules/Rules.h"

#include <httplib.h>
#include <json/value.h>

#include <filesystem>

namespace pipwall::server {

namespace {

const std::string LOOPBACK = "127.0.0.1";
constexpr std::size_t WORKERS = 3;

std::string packageConfig(const ServiceRules& service)
{
    Json::Value config;
    config["latestVersion"] = service.latestVersion;
    config["cdkIsOn"] = !service.giftCodes.empty();
    return config.toStyledString();
}

std::string serverList(const ServiceRules& service, std::uint16_t gamePort)
{
    Json::Value list;
    // Indexing the null value turns it into an array, so the document is a list with one entry.
    Json::Value& entry = list[0];
    entry["id"] = "1";
    entry["no"] = 1;
    entry["name"] = service.serverName;
    entry["status"] = "normal";
    entry["message"] = "";
    entry["host"] = LOOPBACK;
    // Goes out as given, so the caller must pass the port actually bound, not 0.
    entry["port"] = gamePort;
    return list.toStyledString();
}

// The library's default would let a second server share the port in silence.
void allowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpFront::HttpFront(std::uint16_t port, std::uint16_t gamePort, const std::string& storeFolder, const Rules& rules)
    : _http(std::make_unique<httplib::Server>())
{
    serveDocument(R"(/serversConfig\.json)", packageConfig(rules.service), "application/json");
    serveDocument("/serverList", serverList(rules.service, gamePort), "application/json");
    // Files of the store come first; a channel without a version file has nothing newer.
    serveDocument(R"(/(design|resource)/resource_remote\.ver)", "0", "text/plain");
    if (!storeFolder.empty())
        serveStore(storeFolder);
    listen(port);
}

HttpFront::~HttpFront()
{
    _http->stop();
    _thread.join();
}

std::string HttpFront::baseUrl() const
{
    return "http://" + LOOPBACK + ":" + std::to_string(_port) + "/";
}

void HttpFront::serveDocument(const std::string& pattern, std::string content, const char* type)
{
    // The handler owns the text but keeps only the pointer to the type, which must therefore
    // outlive the server, as a string literal does.
    _http->Get(pattern, [content = std::move(content), type](const httplib::Request&, httplib::Response& response) {
        response.set_content(content, type);
    });
}

void HttpFront::serveStore(const std::string& folder)
{
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the store " + folder + " is not a folder");
    // A request for /design/a.ver reads design/a.ver inside the folder. A channel without its
    // subfolder is not mounted, and the start goes on.
    for (const char* channel : {"/design/", "/resource/"})
        _http->set_mount_point(channel, folder + channel);
}

void HttpFront::listen(std::uint16_t port)
{
    _http->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    _http->set_socket_options(allowQuickRestart);
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(0);
    _http->set_keep_alive_max_count(1); // an idle connection would hold up the shutdown

    if (port == 0)
        _port = _http->bind_to_any_port(LOOPBACK);
    else if (_http->bind_to_port(LOOPBACK, port))
        _port = port;
    // Covers both ways of binding: bind_to_any_port returns a negative number on failure, and a
    // failed bind_to_port leaves the initial 0.
    if (_port <= 0)
        throw std::runtime_error("cannot listen on HTTP port " + std::to_string(port));

    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) // until then, stop() would go unheard
        std::this_thread::yield();
}

} // namespace pipwall::server
