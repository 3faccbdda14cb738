#include "WebTest.h"

#include "engine/scene/Director.h"

#include <chrono>

namespace pipwall {

using namespace std::chrono_literals;

WebTest::WebTest()
{
    ZrHttp::shared()->start();

    // The server library fills its static tables on first use, behind guards that the thread sanitizer cannot see.
    // One request on its own gets that over with.
    serve("first", "first");
    HttpTransfer().perform(url("first"), std::nullopt, 0, [](ZrHttpProgress) { return true; });
    forgetRequests();
}

WebTest::~WebTest()
{
    releaseAll();
    ZrHttp::shared()->shutdown();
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
