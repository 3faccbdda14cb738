#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace pipwall {

/// A real web server on the loopback address, which answers with the page of that name. Lacking one, it gives a GET
/// a 404 and echoes the body of a POST.
class WebSite {
public:
    WebSite();
    ~WebSite();

    std::string url(const std::string& page = {}) const;
    void serve(const std::string& page, const std::string& body);
    /// Stalls every reply of this page after its first byte, until it is released.
    void hold(const std::string& page);
    void release(const std::string& page);
    void releaseAll();

    /// The pages asked for so far, in order.
    std::vector<std::string> requests();
    void forgetRequests();
    /// What followed the "?" in the latest request for the page, as it was sent.
    std::string lastQuery(const std::string& page);

private:
    std::optional<std::string> lookUp(const std::string& page, const std::string& target);
    void awaitRelease(const std::string& page);

    std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, std::string> _pages;
    std::set<std::string> _held;
    std::vector<std::string> _requests;
    std::map<std::string, std::string> _queries;

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};

} // namespace pipwall
