/*
 * Checks movement over time: angles, two ready-made actions and the physics that moves bound
 * nodes. Tests put nodes on the stage, advance it by frames, sixty to the second, and compare
 * scale or position. The physics fixture owns a started world and two nodes at heights 300 and
 * 330, which tests bind to bodies.
 */
#include "support/Stage.h"

#include "engine/actions/Actions.h"
#include "framework/core/ZrAnimation.h"
#include "framework/core/ZrGeometry.h"
#include "framework/widgets/QmPhysics.h"

namespace pipwall {
namespace {

using Motion = Stage;

TEST(Geometry, AnglesAreMeasuredFromTheVerticalWithARoughPi)
{
    // With 3.14 for pi, 45 degrees come out as 45 * 3.14159 / 3.14 = 45.0228.
    EXPECT_NEAR(getRotationAngle({1, -1}, {0, 0}), 45.0228f, 1e-4);
    EXPECT_FLOAT_EQ(getRotationAngle({0, 0}, {5, 0}), 90.045654f);
    EXPECT_EQ(getRotationAngle({0, 0}, {0, 5}), 0);
    // Equal points have no direction; the answer is defined as 0.
    EXPECT_EQ(getRotationAngle({2, 2}, {2, 2}), 0);
}

TEST_F(Motion, TheHeartBeatsTwiceAndRests)
{
    Node* node = show(Node::create());
    node->runAction(createHeartBeatAnimationAction(2));
    // Each beat grows for 6 frames and shrinks for 12. After two beats come 90 frames of rest, and
    // the last entry shows that the cycle starts again.
    for (const auto& [frames, scale] : {std::pair{6, 2}, {12, 1}, {6, 2}, {12, 1}, {90, 1}, {6, 2}}) {
        step(frames);
        EXPECT_NEAR(node->getScale(), scale, 0.01);
    }
}

TEST_F(Motion, AShotKicksBothWaysAndThenCallsBack)
{
    Node* node = show(Node::create(), {0, 100});
    int calls = 0;
    node->runAction(createShotAction({0, 100}, 10, act::call([&] { ++calls; })));
    for (const float y : {110, 100, 90, 100}) {
        // Checked before each step, so the callback may come only with the last three of the
        // twelve frames.
        EXPECT_EQ(calls, 0);
        step(3);
        EXPECT_NEAR(node->getPositionY(), y, 0.1);
    }
    EXPECT_EQ(calls, 1);
}

class Physics : public Stage {
protected:
    Physics() { physics->start(); }

    b2Body* ball(Node* node) { return physics->bindDynamicBodyOfCircle(node, 10, {}, 1, 0.2f, 0); }

    RefPtr<QmPhysics> physics = QmPhysics::create();
    Node* first = show(Node::create(), {0, 300});
    Node* second = show(Node::create(), {0, 330});
};

TEST_F(Physics, BallsFallThroughEachOtherOntoAnEdge)
{
    // Balls of radius 10 rest with their centres at 110 on an edge at 100. Both get there, so they
    // overlap instead of stacking.
    physics->bindStaticBodyOfEdge({0, 100}, {-50, 0}, {50, 0});
    ball(first);
    ball(second);
    step(180);
    EXPECT_NEAR(first->getPositionY(), 110, 1);
    EXPECT_NEAR(second->getPositionY(), 110, 1);
}

TEST_F(Physics, ARopeIsSlackUntilItsFullLength)
{
    // The bodies start 30 apart, so the rope of 120 does not hold at first. In the end the ball
    // hangs at 330 - 120 = 210.
    physics->createRopeJoint(physics->bindStaticBodyOfPolygon(second, {5, 5}), ball(first), 120);
    step(10);
    EXPECT_NEAR(first->getPositionY(), 295.4, 0.5) << "free fall";
    step(120);
    EXPECT_NEAR(first->getPositionY(), 330 - 120, 1);
}

TEST_F(Physics, OnlyLivingBoundNodesOfARunningWorldMove)
{
    physics->bindKinematicBodyOfCircle(first, 10, {60, 0});
    ball(second);
    ball(second);
    // One call undoes both bindings of the node, which therefore stays at 330.
    physics->unbindNode(second);
    // This node is added to no parent, so nothing here keeps it alive while its body is in the
    // world.
    ball(Node::create());
    step(60);
    physics->stop();
    // At 60 points a second the node would reach 120 if the stopped world still moved it.
    step(60);
    EXPECT_NEAR(first->getPositionX(), 60, 0.1);
    EXPECT_EQ(second->getPositionY(), 330);
}

} // namespace
} // namespace pipwall
