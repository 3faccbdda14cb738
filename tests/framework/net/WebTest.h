#pragma once

#include "framework/net/ZrHttp.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace httplib {
class Server;
}

namespace pipwall {

/// A fixture with a started HTTP client and a real web server on the loopback address.
/// The server answers with the page of that name. Lacking one, it gives a GET a 404 and echoes the body of a POST.
class WebTest : public testing::Test {
protected:
    WebTest();
    ~WebTest() override;

    std::string url(const std::string& page = {}) const;
    void serve(const std::string& page, const std::string& body);
    /// Stalls every reply of this page after its first byte, until it is released.
    void hold(const std::string& page);
    void release(const std::string& page);
    /// The pages asked for so far, in order.
    std::vector<std::string> requests();

    /// These fail the test when they have waited too long. `waitUntil` runs no frames.
    static void waitUntil(const std::function<bool()>& done);
    static void stepUntil(const std::function<bool()>& done);
    /// Runs frames until every request has been delivered, and then some more for the task queue.
    static void settle();
    void awaitRequests(std::size_t count);

private:
    std::optional<std::string> lookUp(const std::string& page);
    void awaitRelease(const std::string& page);

    std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, std::string> _pages;
    std::set<std::string> _held;
    std::vector<std::string> _requests;

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};

} // namespace pipwall
