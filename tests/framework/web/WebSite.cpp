/*
 * Answers HTTP requests from a table of pages on the server library's threads, while the test
 * changes that table from its own. Pages, held names and request records are therefore touched
 * only under `_mutex`. `lookUp` notes a request before its reply goes out, and a held page then
 * waits in its content provider until a release wakes it.
 */
#include "web_site/WebSite.h"

#include <httplib.h>

namespace pipwall {

WebSite::WebSite() : _server(std::make_unique<httplib::Server>())
{
    _server->set_keep_alive_max_count(1);
    _server->Post("/(.*)", [this](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(lookUp(request.matches[1], request.target).value_or(request.body), "text/plain");
    });
    _server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& reply) {
        const std::string page = request.matches[1];
        const std::optional<std::string> body = lookUp(page, request.target);
        reply.status = body ? 200 : 404;
        if (!body || body->empty())
            return;
        // The first call sends one byte and the next the rest: "new c" goes out as "n" and, after
        // any hold, "ew c". A page of one byte is thus never stalled. `page` and `body` are copied
        // because this runs after the handler has returned.
        reply.set_content_provider(body->size(), "text/plain", [this, page, body](auto offset, auto rest, auto& sink) {
            if (offset > 0)
                awaitRelease(page);
            return sink.write(body->data() + offset, offset > 0 ? rest : 1);
        });
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // The destructor's `stop` has to meet a running server, so construction lasts until the
    // listener is up.
    while (!_server->is_running())
        std::this_thread::yield();
}

WebSite::~WebSite()
{
    // A handler waiting on a held page would keep the listener from ending, and `join` from
    // returning.
    releaseAll();
    _server->stop();
    _listener.join();
}

std::string WebSite::url(const std::string& page) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + '/' + page;
}

void WebSite::serve(const std::string& page, const std::string& body)
{
    const std::lock_guard lock(_mutex);
    _pages[page] = body;
}

void WebSite::hold(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    _held.insert(page);
}

void WebSite::release(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    _held.erase(page);
    _released.notify_all();
}

void WebSite::releaseAll()
{
    const std::lock_guard lock(_mutex);
    _held.clear();
    _released.notify_all();
}

std::vector<std::string> WebSite::requests()
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void WebSite::forgetRequests()
{
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

std::string WebSite::lastQuery(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    return _queries[page];
}

std::optional<std::string> WebSite::lookUp(const std::string& page, const std::string& target)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(page);
    // Without a "?" the minimum is the last index, so the substring starts at the end and is
    // empty. For "/a?x=1" it starts at 3 and gives "x=1".
    _queries[page] = target.substr(std::min(target.find('?'), target.size() - 1) + 1);
    return _pages.contains(page) ? std::optional(_pages[page]) : std::nullopt;
}

void WebSite::awaitRelease(const std::string& page)
{
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return !_held.contains(page); });
}

} // namespace pipwall
