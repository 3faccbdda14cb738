/*
 * Runs actions on a node in a live scene and counts calls to see when a sequence goes on or ends.
 * The tests step the director by hand, and their numbers rest on 60 steps to a second. The easing
 * is called directly, without a scene.
 */
#include "engine/actions/Actions.h"

#include "../Steps.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

class Actions : public testing::Test {
protected:
    Actions() { runNewScene()->addChild(node); }

    ActionPtr count()
    {
        return act::call([this] { ++calls; });
    }

    RefPtr<Node> node = Node::create();
    int calls = 0;
};

TEST_F(Actions, ASequenceLosesNoTimeBetweenStepsShorterThanAFrame)
{
    // Fifty moves of 0.01 s take 0.5 s, which is 30 steps, though each is shorter than a step.
    // Starting one move per step would take 50.
    node->runAction(act::sequence(act::repeat(act::moveBy(0.01f, {1, 0}), 50), count()));
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, TogetherLastsAsLongAsItsLongestMember)
{
    node->setRotation(350);
    node->runAction(
        act::sequence(act::together(act::fadeOut(0.5f), act::rotateTo(1, 10), act::scaleTo(0.25f, 2)), count()));
    step(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScaleY(), 2);
    EXPECT_NEAR(node->getRotation(), 0, 0.01); // the short way, through 0
    EXPECT_EQ(calls, 0);
    step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, ForeverKeepsItsPeriodAndSurvivesARoundOfNoLength)
{
    // A period of 0.025 s is 1.5 steps, so 10 s hold 400 rounds. If the remainder were lost, a
    // round would take 2 steps and give 300.
    node->runAction(act::forever(act::sequence(act::delay(0.025f), count())));
    step(600);
    EXPECT_EQ(calls, 400);

    node->stopAllActions();
    calls = 0;
    node->runAction(act::forever(count()));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, RemovingTheNodeInACallEndsTheSequence)
{
    node->runAction(act::sequence(act::removeSelf(), count()));
    node->runAction(count());
    // The fixture gives up its own reference, so that removal from the scene destroys the node.
    const WeakRef<Node> weak = std::exchange(node, nullptr);
    step();
    EXPECT_FALSE(weak);
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, ACallMayReplaceTheActions)
{
    node->runAction(act::sequence(act::call([this] {
                                      node->stopAllActions();
                                      node->runAction(act::moveTo(0.1f, {5, 5}));
                                  }),
                                  count()));
    step(10);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(calls, 0);
}

TEST(Easing, ABounceTouchesTheEndFourTimesAndNeverPassesIt)
{
    const Easing bounce = ease::bounceOut();
    EXPECT_EQ(bounce(0), 0);
    for (float falls : {1.0f, 2.0f, 2.5f, 2.75f})
        EXPECT_NEAR(bounce(falls / 2.75f), 1, 1e-4);
    // Halfway between the first two touches the curve dips to 0.75.
    EXPECT_NEAR(bounce(1.5f / 2.75f), 0.75, 1e-4);
    for (int i = 0; i <= 100; ++i)
        EXPECT_LE(bounce(i / 100.0f), 1.0001f);
}

} // namespace
} // namespace pipwall
