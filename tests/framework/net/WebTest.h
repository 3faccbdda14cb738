#pragma once

#include "framework/net/ZrHttp.h"
#include "web_site/WebSite.h"

#include <gmock/gmock.h>

#include <functional>

namespace pipwall {

/// A fixture with a started HTTP client and a web site for it to ask.
class WebTest : public testing::Test, protected WebSite {
protected:
    WebTest();
    ~WebTest() override;

    /// These fail the test when they have waited too long. `waitUntil` runs no frames.
    static void waitUntil(const std::function<bool()>& done);
    static void stepUntil(const std::function<bool()>& done);
    /// Runs frames until every request has been delivered, and then some more for the task queue.
    static void settle();
    void awaitRequests(std::size_t count);
};

} // namespace pipwall
