/*
 * Checks HTTP requests and the RPC layer on top of them against a local test server. Queued
 * requests go one after another on a worker, the others run side by side, and results normally
 * reach their callbacks during Director steps. The fixture offers one page that answers at once
 * and one that is held after its first byte until released, which lets a test act in the middle of
 * a transfer.
 */
#include "WebTest.h"

#include "engine/scene/Director.h"
#include "framework/net/ZrRPC.h"

#include <atomic>

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Http : public WebTest {
protected:
    Http()
    {
        // The length is given because the body contains a zero byte, at which a plain literal
        // would end.
        serve("page", std::string("bin\0ary", 7));
        serve("slow", "slow");
        hold("slow");
    }

    void send(ZrHttpRequest request)
    {
        request.onResult = [this](ZrHttpStatus status, const std::string& body) { results.emplace_back(status, body); };
        ZrHttp::shared()->http(std::move(request));
    }

    /// Returns when the worker has finished all that is queued so far, without running a frame.
    void awaitWorker()
    {
        // Atomic because the callback sets it on the worker while this thread polls. The wait
        // below also keeps it alive until the callback has run.
        std::atomic<bool> reached = false;
        // Queued behind all earlier requests, so its callback proves that they are finished.
        // Calling back on the worker avoids a frame, which would deliver results too early.
        ZrHttp::shared()->http(
            {.url = url("page"), .onResult = [&] { reached = true; }, .queued = true, .callBackOnWorker = true});
        waitUntil([&] { return reached.load(); });
    }

    std::vector<std::pair<ZrHttpStatus, std::string>> results;
};

TEST_F(Http, EveryOutcomeBecomesAStatus)
{
    // All are queued so that the results come in the order of sending. Only the part of this body
    // before its zero byte comes back, while the reply from "page" keeps its own zero byte.
    send({.url = url("post"), .postBody = std::string("sent\0not", 8), .queued = true});
    send({.url = url("page"), .queued = true});
    send({.url = url("absent"), .queued = true});
    send({.url = "http://127.0.0.1:1/", .queued = true});
    // The page stays held, so the second runs out. The byte received by then is still handed over,
    // hence "s".
    send({.url = url("slow"), .queued = true, .timeout = 1});
    settle();
    EXPECT_THAT(results, ElementsAre(Pair(HTTP_STATUS_OK, "sent"), Pair(HTTP_STATUS_OK, std::string("bin\0ary", 7)),
                                     Pair(HTTP_STATUS_FAILED, ""), Pair(HTTP_STATUS_FAILED, ""),
                                     Pair(HTTP_STATUS_TIMEOUT, "s")));
}

TEST_F(Http, DeliversOneResultAFrame)
{
    send({.url = url("page"), .queued = true});
    send({.url = url("page"), .queued = true});
    // Both transfers are over before the first frame, so what is measured is delivery and not
    // network speed. Results that wait for delivery count as busy.
    awaitWorker();
    for (const std::size_t delivered : {1, 2}) {
        EXPECT_TRUE(ZrHttp::shared()->isBusy());
        Director::shared().step();
        EXPECT_EQ(results.size(), delivered);
    }
}

TEST_F(Http, OnlyQueuedRequestsWaitAndOnlyThoseWaitingAreCleared)
{
    send({.url = url("slow"), .queued = true});
    send({.url = url("page"), .queued = true});
    send({.url = url("slow")});
    send({.url = url("slow")});
    // The queued request and the two direct ones have now reached the server. Only "page" still
    // waits in the queue, and clear() removes just that one.
    awaitRequests(3);
    ZrHttp::shared()->clear();
    release("slow");
    settle();
    EXPECT_THAT(requests(), ElementsAre("slow", "slow", "slow"));
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(Http, ReportsProgressOnlyWhileTheBodyIsIncomplete)
{
    std::vector<ZrHttpProgress> reports;
    send({.url = url("slow"), .onProgress = [&](ZrHttpProgress report) { reports.push_back(report); }});
    stepUntil([&] { return !reports.empty() && reports.back().received == 1; });
    release("slow");
    settle();
    // The last report is still 1 of 4 bytes: the complete body is announced by the result alone.
    EXPECT_EQ(reports.back().received, 1);
    EXPECT_EQ(reports.back().expected, 4);
}

TEST_F(Http, DropsTheCallbacksOfATargetThatHasDied)
{
    RefPtr<Node> screen = makeRef<Node>();
    const auto fail = [] { ADD_FAILURE() << "called a dead screen"; };
    ZrHttp::shared()->http({.url = url("slow"), .onResult = {screen, fail}, .onProgress = {screen, fail}});
    // The transfer must be under way before the screen dies; its result then arrives for a dead
    // target and is dropped.
    awaitRequests(1);
    screen.reset();
    release("slow");
    settle();
}

TEST_F(Http, ShutdownAbortsTransfersThatWouldNeverEnd)
{
    // A timeout of 0 means no limit, and the page is never released, so nothing but the shutdown
    // can end this transfer.
    send({.url = url("slow"), .timeout = 0});
    send({.url = url("slow"), .queued = true, .timeout = 0});
    send({.url = url("page"), .queued = true});
    awaitRequests(2);
    ZrHttp::shared()->shutdown();
    // Sent after the shutdown, it never reaches the server and gets no result, just like the
    // request that was waiting.
    send({.url = url("page")});
    settle();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(requests(), ElementsAre("slow", "slow"));
}

TEST_F(Http, TheProcessMayExitDuringATransfer)
{
    // This style runs the test afresh in a new process instead of only forking, which would copy a
    // process without its other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileBusy = [this] {
        send({.url = url("slow"), .timeout = 0});
        send({.url = url("slow"), .queued = true, .timeout = 0});
        awaitRequests(2);
        // Static objects are destroyed while both transfers are open. Exit code 0 shows that this
        // neither crashes nor changes the outcome.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileBusy(), testing::ExitedWithCode(0), "");
}

TEST_F(Http, RpcWrapsItsCallAndFailsOnAReplyThatIsNotJson)
{
    const ZrDict params = {{"pips", 6}};
    std::vector<std::pair<ZrHttpStatus, ZrData>> replies;
    const auto onReply = [&](ZrHttpStatus status, const ZrData& reply, const ZrDict& sent) {
        // The caller gets its parameters back with each reply, even a failed one.
        EXPECT_EQ(sent, params);
        replies.emplace_back(status, reply);
    };
    ZrRPC(url("echo")).call("roll", params, onReply, 30, {}, true);
    ZrRPC(url("page")).call("roll", params, onReply, 30, {}, true);
    settle();
    // The "echo" page returns what was posted, which makes the wrapped call visible as the reply.
    const ZrData call = ZrDict{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "roll"}, {"params", params}};
    // The second transfer succeeds, but its body is not JSON, so the status turns to failed and
    // the data is empty.
    EXPECT_THAT(replies, ElementsAre(Pair(HTTP_STATUS_OK, call), Pair(HTTP_STATUS_FAILED, ZrData())));
}

} // namespace
} // namespace pipwall
