/*
 * Checks timers, one-shots and per-step updates by counting calls on a small node while step()
 * moves time on by sixtieths of a second. Nodes are mostly added to a running scene first, because
 * nothing scheduled on them runs before that.
 */
#include "../Steps.h"
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

struct Counter : Node {
    void tick() { ++ticks; }
    void tickAndAskAgain()
    {
        ++ticks;
        // Asks again from inside the very call that the scheduler is making, so the request must
        // survive the end of that call.
        scheduleOnce(&Counter::tickAndAskAgain, 0);
    }
    void update(float) override { ++updates; }

    int ticks = 0;
    int updates = 0;
};

RefPtr<Counter> addCounter(Node* parent)
{
    auto counter = makeRef<Counter>();
    parent->addChild(counter);
    return counter;
}

TEST(Scheduler, ASecondIsSixtySteps)
{
    const auto counter = addCounter(runNewScene());
    counter->schedule(&Counter::tick, 1);
    step(59);
    EXPECT_EQ(counter->ticks, 0);
    // Together 6000 steps give exactly 100 ticks, so no rounding error may build up.
    step(1 + 60 * 99);
    EXPECT_EQ(counter->ticks, 100);
}

TEST(Scheduler, APendingOneShotIsNeitherDoubledNorPutOff)
{
    const auto counter = addCounter(runNewScene());
    for (int i = 0; i < 30; ++i) {
        // Half a second is 30 steps. If each request restarted the wait, nothing would have fired
        // by the end of the loop.
        counter->scheduleOnce(&Counter::tick, 0.5f);
        step();
    }
    EXPECT_EQ(counter->ticks, 1);
    step(60);
    EXPECT_EQ(counter->ticks, 1);
}

TEST(Scheduler, AOneShotMayScheduleItselfForTheNextStep)
{
    const auto counter = addCounter(runNewScene());
    counter->tickAndAskAgain();
    step(3);
    // One direct call and one for each of the 3 steps; a delay of 0 means the next step, not the
    // same one.
    EXPECT_EQ(counter->ticks, 4);
}

TEST(Scheduler, WaitsForTheScenePausesOneNodeAloneAndEndsWithRemoval)
{
    Scene* scene = runNewScene();
    const auto parent = makeRef<Counter>();
    const auto child = addCounter(parent);
    parent->scheduleUpdate();
    parent->runAction(act::moveBy(1, {60, 0}));
    child->scheduleUpdate();
    step(5);
    scene->addChild(parent);
    step(2);
    parent->pauseSchedulerAndActions();
    step(10);
    parent->resumeSchedulerAndActions();
    step();
    parent->removeFromParent();
    scene->addChild(parent);
    step(5);

    // The parent counts 2 steps before the pause and 1 after it. The child runs on through the
    // pause, 2 + 10 + 1 = 13. Adding the parent back restarts neither.
    EXPECT_EQ(parent->updates, 3);
    // The move covers 1 point a step and ran for the same 3 steps.
    EXPECT_NEAR(parent->getPositionX(), 3, 0.01);
    EXPECT_EQ(child->updates, 13);
}

} // namespace
} // namespace pipwall
