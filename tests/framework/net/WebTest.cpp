#include "WebTest.h"

#include "engine/scene/Director.h"

#include <httplib.h>

#include <chrono>

namespace pipwall {

using namespace std::chrono_literals;

WebTest::WebTest() : _server(std::make_unique<httplib::Server>())
{
    _server->set_keep_alive_max_count(1);
    _server->Post("/(.*)", [this](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(lookUp(request.matches[1]).value_or(request.body), "text/plain");
    });
    _server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& reply) {
        const std::string page = request.matches[1];
        const std::optional<std::string> body = lookUp(page);
        reply.status = body ? 200 : 404;
        if (!body || body->empty())
            return;
        reply.set_content_provider(body->size(), "text/plain", [this, page, body](auto offset, auto rest, auto& sink) {
            if (offset > 0)
                awaitRelease(page);
            return sink.write(body->data() + offset, offset > 0 ? rest : 1);
        });
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    waitUntil([this] { return _server->is_running(); });
    ZrHttp::shared()->start();

    // The server library fills its static tables on first use, behind guards that the thread sanitizer cannot see.
    // One request on its own gets that over with.
    serve("first", "first");
    HttpTransfer().perform(url("first"), std::nullopt, 0, [](ZrHttpProgress) { return true; });
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

WebTest::~WebTest()
{
    {
        const std::lock_guard lock(_mutex);
        _held.clear();
    }
    _released.notify_all();
    ZrHttp::shared()->shutdown();
    _server->stop();
    _listener.join();
}

std::string WebTest::url(const std::string& page) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + '/' + page;
}

void WebTest::serve(const std::string& page, const std::string& body)
{
    const std::lock_guard lock(_mutex);
    _pages[page] = body;
}

void WebTest::hold(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    _held.insert(page);
}

void WebTest::release(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    _held.erase(page);
    _released.notify_all();
}

std::vector<std::string> WebTest::requests()
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::optional<std::string> WebTest::lookUp(const std::string& page)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(page);
    return _pages.contains(page) ? std::optional(_pages[page]) : std::nullopt;
}

void WebTest::awaitRelease(const std::string& page)
{
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return !_held.contains(page); });
}

void WebTest::waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "waited in vain";
        std::this_thread::sleep_for(1ms);
    }
}

void WebTest::stepUntil(const std::function<bool()>& done)
{
    waitUntil([&] {
        Director::shared().step();
        return done();
    });
}

void WebTest::settle()
{
    int quietFrames = 0;
    stepUntil([&] { return (quietFrames = ZrHttp::shared()->isBusy() ? 0 : quietFrames + 1) == 10; });
}

void WebTest::awaitRequests(std::size_t count)
{
    waitUntil([&] { return requests().size() >= count; });
}

} // namespace pipwall
