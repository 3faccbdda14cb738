/*
 * Checks the node tree: coordinates, drawing order, entering and leaving, lifetime, and changes
 * made to the tree while it is being walked. Probe nodes write a mark for each event into one
 * shared string, and historyOf() empties it, runs some code and returns the marks in order. The
 * hooks of a probe change the tree from inside a removal, a destructor or a visit, where a plain
 * loop over the children would break. The last tests cover the director, which drives the visits
 * and maps frame points to design points.
 */
#include "engine/scene/Node.h"

#include "../Steps.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

// A bare name is a visit, + is entering, - is leaving and ~ is destruction.
std::string history;

/// Writes what happens to it into the history.
struct Probe : Node {
    explicit Probe(std::string name) : name(std::move(name)) {}
    ~Probe() override
    {
        history += "~" + name;
        dying();
    }
    void onEnter() override
    {
        history += "+" + name;
        // Comes after the mark because the base class enters the children, so a parent's mark
        // precedes theirs.
        Node::onEnter();
    }
    void onExit() override
    {
        // Comes before the mark because the base class lets the children leave first.
        Node::onExit();
        history += "-" + name;
        leaving();
    }
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        history += name;
        Node::visit(renderer, parentToWorld);
        // Runs when the node and its children have been drawn but the parent is still walking its
        // list.
        visited();
    }

    std::string name;
    Callback<> dying, leaving, visited;
};

Probe* addProbe(Node* parent, const std::string& name, int z = 0)
{
    const auto probe = makeRef<Probe>(name);
    parent->addChild(probe, z);
    return probe;
}

std::string historyOf(const std::function<void()>& events)
{
    history.clear();
    events();
    return history;
}

TEST(Node, ChildrenArePlacedFromTheLowerLeftCornerAndTurnClockwise)
{
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(500, 500);
    // The anchor is the middle of 100 x 40, so the lower left corner is at 500 - 50 and 500 - 20.
    EXPECT_EQ(parent->convertToWorldSpace({0, 0}), Vec2(450, 480));

    parent->setRotation(90);
    parent->setScale(2);
    // The point is 50 to the right of the anchor, doubled to 100 by the scale and then turned
    // clockwise to point straight down: (500, 500 - 100).
    const Vec2 rightEdge = parent->convertToWorldSpace({100, 20});
    EXPECT_NEAR(rightEdge.x, 500, 0.01);
    EXPECT_NEAR(rightEdge.y, 400, 0.01);
    EXPECT_NEAR(parent->convertToNodeSpace(rightEdge).x, 100, 0.01);
}

TEST(Node, ALayerFillsTheWindowAndScalesAboutItsCentre)
{
    Director::shared().setDesignResolution({1000, 2000}, ResolutionPolicy::ShowAll);
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 1000, 2000));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->getBoundingBox(), Rect(250, 500, 500, 1000));
}

TEST(Node, IsVisitedByZThenInOrderOfAddition)
{
    Scene* scene = runNewScene();
    Probe* a = addProbe(scene, "a", 1);
    addProbe(scene, "b", 0);
    addProbe(scene, "c", 1);
    addProbe(scene, "d", -1);
    addProbe(scene, "e", 0)->setVisible(false);
    // The hidden e still has visit() called, and Probe writes its name before the base class looks
    // at visibility.
    EXPECT_EQ(historyOf([] { step(); }), "dbeac");
    a->setZOrder(0);
    // Among equal z the order of addition counts, not the time of the change, so a goes before b.
    EXPECT_EQ(historyOf([] { step(); }), "dabec");
}

TEST(Node, AParentEntersFirstAndLeavesLastAndDiesWithItsLastReference)
{
    Scene* scene = runNewScene();
    auto parent = makeRef<Probe>("p");
    addProbe(parent, "c");
    // The exchange hands over the local reference, leaving the scene as the only owner.
    EXPECT_EQ(historyOf([&] { scene->addChild(std::exchange(parent, nullptr)); }), "+p+c");
    // The parent's destructor body writes its mark before the base class lets go of the children,
    // hence ~p before ~c.
    EXPECT_EQ(historyOf([&] { scene->removeAllChildren(); }), "-c-p~p~c");
}

TEST(Node, HooksAndDestructorsMayChangeTheTreeWhileAllChildrenAreRemoved)
{
    Scene* scene = runNewScene();
    Probe* a = addProbe(scene, "a");
    Probe* b = addProbe(scene, "b");
    Probe* c = addProbe(scene, "c");
    Probe* d = addProbe(scene, "d");
    a->leaving = [=] {
        a->removeFromParent();
        c->removeFromParent();
    };
    b->dying = [=] {
        d->removeFromParent();
        addProbe(scene, "e");
    };
    // While a leaves, its hook removes a again, which adds no second mark, and takes c out as
    // well. Destroying b then removes d and adds e.
    EXPECT_EQ(historyOf([&] { scene->removeAllChildren(); }), "-a-c~c~a-b~b-d~d+e");
    // Only what was there at the start is removed, so e, added on the way, stays.
    EXPECT_EQ(scene->getChildren().size(), 1u);
}

TEST(Node, AVisitMayChangeTheTree)
{
    Scene* scene = runNewScene();
    Probe* a = addProbe(scene, "a");
    Probe* b = addProbe(scene, "b");
    Probe* c = addProbe(scene, "c");
    addProbe(scene, "d");
    b->visited = [=] {
        for (Node* node : {a, b, c})
            node->removeFromParent();
    };
    // a and c die at once, but b is still being visited and lives until its visit returns. The
    // removed c is skipped and d is still drawn.
    EXPECT_EQ(historyOf([] { step(); }), "ab-a~a-b-c~c~bd");
}

TEST(Node, GrayReachesOnlyThePresentChildren)
{
    Node* parent = Node::create();
    Probe* child = addProbe(parent, "child");
    parent->setIsGrayScale(true, false);
    EXPECT_FALSE(child->getIsGrayScale());
    parent->setIsGrayScale(true, true);
    EXPECT_TRUE(child->getIsGrayScale());
    // Gray is pushed down once to the children of that moment and is not inherited by later ones.
    EXPECT_FALSE(addProbe(parent, "late")->getIsGrayScale());
    parent->setIsGrayScale(false, true);
    EXPECT_FALSE(child->getIsGrayScale());
}

TEST(Director, VisitsTheNotificationNodeAfterTheSceneAndNothingWhileStopped)
{
    Director& director = Director::shared();
    addProbe(runNewScene(), "s");
    director.setNotificationNode(makeRef<Probe>("n"));
    EXPECT_EQ(historyOf([] { step(2); }), "snsn");
    director.stopAnimation();
    EXPECT_EQ(historyOf([] { step(); }), "");
}

TEST(Director, TheWindowSizeIsFixedAtLaunchAndLaterFramesGetBorders)
{
    Director& director = Director::shared();
    director.setFrameSize({540, 1170});
    director.setDesignResolution({1242, 2208}, ResolutionPolicy::FixedWidth);
    // The width is fixed at 1242, so the height is 1170 * 1242 / 540 = 2691.
    EXPECT_EQ(director.getWinSize(), Size(1242, 2691));

    director.setFrameSize({1000, 1170});
    // The 540 wide picture is kept and centred, with borders of (1000 - 540) / 2 = 230.
    EXPECT_EQ(director.getViewport(), Rect(230, 0, 540, 1170));
    // Frame points count down from the top and design points up from the bottom, so the top left
    // corner maps to (0, 2691).
    EXPECT_EQ(director.frameToDesign({230, 0}), Vec2(0, 2691));
    EXPECT_EQ(director.frameToDesign({770, 1170}), Vec2(1242, 0));
}

} // namespace
} // namespace pipwall
