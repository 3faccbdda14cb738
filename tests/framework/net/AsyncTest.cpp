/*
 * Checks the queue that brings work to the main loop. Tasks are added from any thread, and each
 * Director step takes one from the front and then visits the attached nodes. The tests step by
 * hand and read the order from a log or from counters.
 */
#include "framework/core/ZrAsync.h"

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <thread>

namespace pipwall {
namespace {

struct Ticker : Node {
    void visit(Renderer&, const Transform&) override { log += '.'; }
    void command(const std::string& name, const std::string& parameter) { log += name + parameter; }
    std::string log;
};

TEST(ZrAsync, RunsOneTaskAFrameBeforeTheAttachedNodes)
{
    ZrAsync* async = ZrAsync::shared();
    const auto ticker = makeRef<Ticker>();
    async->RunInMainLoopEveryFrame(ticker);
    async->RunInMainLoopOnce([&] {
        ticker->log += 'a';
        async->RunInMainLoopOnce([&] { ticker->log += 'd'; });
    });
    async->RunForPlatformDelegate({ticker.get(), &Ticker::command}, "b", "c");
    // The target is a temporary and dead after this line. Its task is dropped but still uses up a
    // frame.
    async->RunInMainLoopOnce({makeRef<Node>(), [&] { ticker->log += "dead target"; }});

    for (int frame = 0; frame < 5; ++frame)
        Director::shared().step();
    // By frame: "a.", "bc.", "." for the dead target, "d.", ".". The d was queued while a ran and
    // so went behind the tasks already waiting.
    EXPECT_EQ(ticker->log, "a.bc..d..");
}

TEST(ZrAsync, TakesTasksFromOtherThreadsInTheirOrder)
{
    constexpr int TASKS = 500;
    ZrAsync* async = ZrAsync::shared();
    int done[2] = {};
    const auto produce = [async](int* count) {
        // Each producer has its own counter, so the check holds its tasks to their order however
        // the two threads interleave.
        for (int i = 0; i < TASKS; ++i)
            async->RunInMainLoopOnce([count, i] { EXPECT_EQ((*count)++, i); });
    };
    {
        const std::jthread first(produce, &done[0]), second(produce, &done[1]);
        // Steps while the producers are still adding. The threads are joined at the end of the
        // block, after which one frame per task is enough to empty the queue.
        for (int frame = 0; frame < TASKS; ++frame)
            Director::shared().step();
    }
    for (int frame = 0; frame < 2 * TASKS; ++frame)
        Director::shared().step();
    EXPECT_EQ(done[0] + done[1], 2 * TASKS);
}

} // namespace
} // namespace pipwall
